#pragma once
// The menu items that repair one record: the prompt asks for its number,
// and the repair window follows only when the prompt answered one.
void VerwijsPersoonsrecord();
void VerwijsRelatierecord();
void VerwijsOpmerkingenrecord();
void VerwijsPersVervolgrecord();
void VerwijsRelVervolgrecord();
