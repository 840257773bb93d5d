#include "base/Hoofdmodule.h"

constinit Hoofdmodule hm_detail::state;
