/*
 * Places the tree's nodes on chart slots in two passes over GB(). A depth-first walk gives each
 * leaf the next slot and marks each inner node -1. A backward pass then sets every marked node
 * from its children's slots. Those are already set, because a node's children are looked for only
 * at higher indexes.
 */
#include "reports/descendants/GenSchemaPosities.h"

#include <algorithm>

#include "reports/descendants/GenBoom.h"

void BepaalPosities(bool centreren, Voortgang& voortgang) {
  GenBoom& boom = GB();
  const int n = boom.AantalHoofdpersonen;
  auto eersteKind = [&](int node) {
    for (int k = node + 1; k < n; ++k) {
      if (boom.GenOuder[k] == node) return k;
    }
    return -1;
  };
  int16_t slot = 0;
  int16_t geplaatst = 0;
  int node = 0;
  while (n > 0) {
    voortgang.ToonPersoon(boom.GenPers[node]);
    if (const int kind = eersteKind(node); kind > 0) {
      boom.GenPositie[node] = -1;
      node = kind;
      continue;
    }
    boom.GenPositie[node] = slot++;
    voortgang.ToonAantal(++geplaatst);
    // Climb to the next sibling of the node or of one of its ancestors.
    while (node != 0) {
      if (node + 1 < n && boom.GenOuder[node + 1] == boom.GenOuder[node]) {
        ++node;
        break;
      }
      node = boom.GenOuder[node];
    }
    if (node == 0) break;
  }
  for (int j = n - 1; j >= 0; --j) {
    if (boom.GenPositie[j] != -1) continue;
    voortgang.ToonPersoon(boom.GenPers[j]);
    int16_t kleinste = INT16_MAX;
    int16_t grootste = INT16_MIN;
    for (int k = j + 1; k < n; ++k) {
      if (boom.GenOuder[k] != j) continue;
      kleinste = std::min(kleinste, boom.GenPositie[k]);
      grootste = std::max(grootste, boom.GenPositie[k]);
    }
    // For example, children at slots 2 and 5 give slot 3 when centred (integer halving), and 2
    // otherwise.
    boom.GenPositie[j] = centreren ? static_cast<int16_t>((kleinste + grootste) / 2) : kleinste;
    voortgang.ToonAantal(++geplaatst);
  }
}
