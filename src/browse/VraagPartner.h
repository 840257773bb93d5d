#pragma once
// The prompt for the partner of a new relation: the number in PartnerNr.
#include "browse/PersoonNrDialoog.h"

class VraagPartner : public PersoonNrDialoog {
 public:
  VraagPartner();
};
