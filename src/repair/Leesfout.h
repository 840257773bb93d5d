#pragma once
// The question before an administration record is rewritten although it
// could not be read: true when the user goes on.
bool DoorgaanNaLeesfout();
