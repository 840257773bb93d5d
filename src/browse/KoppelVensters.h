#pragma once
// Installs the windows that services below the windows show: the province
// prompt of the place lookup and the person picker behind F2. The start
// procedure calls it first, and so does every test that runs those services.
void KoppelVensters();
