/*
 * Keeps a stack of options in force: each ZinOptiesVoor saves its predecessor, and destruction in
 * reverse order restores the outer one.
 */
#include "reports/common/ZinOpties.h"

namespace zin_detail {
const ZinOpties* inWerking = nullptr;
}  // namespace zin_detail

using zin_detail::inWerking;

ZinOptiesVoor::ZinOptiesVoor(const ZinOpties& opties) : opties_(opties), vorige_(inWerking) { inWerking = &opties_; }

ZinOptiesVoor::~ZinOptiesVoor() { inWerking = vorige_; }
