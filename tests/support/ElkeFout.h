#pragma once
// A step run once for every open, read or write it makes, with that one
// failing (or, blijvend, that one and every one after it, as on a disk that
// is gone), or once for every file operation with every open, read and
// write failing from there on, for a user who confirms every question and
// acknowledges every message: what each failure leaves behind can then be
// checked.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/files/Error.h"
#include "platform/files/Faults.h"
#include "platform/forms/Backend.h"
#include "support/Bevestiger.h"

namespace testsupport {

inline std::string Naam(files::faults::Op op) {
  switch (op) {
    case files::faults::Op::Open: return "open";
    case files::faults::Op::Read: return "read";
    case files::faults::Op::Write: return "write";
    case files::faults::Op::Truncate: return "truncate";
    case files::faults::Op::Lock: return "lock";
  }
  return {};
}

namespace detail {

// The runs of ElkeFout and ElkeSchijfWeg: zet(n) arms the failure of run n,
// soort names what fails in the words told to na ("read ").
inline void ElkeStoring(const std::function<void(int n)>& zet, const std::string& soort, forms::Backend& terug,
                        const std::function<void()>& zetTerug, const std::function<void()>& stap,
                        const std::function<void(const std::string& wat, const Bevestiger& gebruiker)>& na) {
  for (int n = 1;; ++n) {
    zetTerug();
    Bevestiger gebruiker;
    forms::SetBackend(&gebruiker);
    zet(n);
    stap();
    const bool gefaald = !files::faults::Pending();
    files::faults::Clear();
    if (gefaald) na(soort + std::to_string(n), gebruiker);
    forms::SetBackend(&terug);
    if (!gefaald) break;
    ASSERT_LT(n, 5000) << "the step never ends";
  }
}

}  // namespace detail

// zetTerug puts the files back as they were before each run; na checks a
// run in which the failure came, told what failed ("read 3") and the
// messages the user saw; it runs with nothing failing any more and the
// same user, so that it may go on with what the user does next. The runs
// end with the first in which nothing failed; the backend `terug` is
// installed again afterwards.
inline void ElkeFout(files::faults::Op op, forms::Backend& terug, const std::function<void()>& zetTerug,
                     const std::function<void()>& stap,
                     const std::function<void(const std::string& wat, const Bevestiger& gebruiker)>& na,
                     bool blijvend = false) {
  const int fout = op == files::faults::Op::Write ? files::kDiskFull : files::kDeviceIoError;
  detail::ElkeStoring(
      [&](int n) { blijvend ? files::faults::FailFrom(op, n, fout) : files::faults::FailNth(op, n, fout); },
      Naam(op) + " ", terug, zetTerug, stap, na);
}

// As ElkeFout, with the whole disk gone from the n-th file operation on:
// from there every open, read and write fails ("operation 3").
inline void ElkeSchijfWeg(forms::Backend& terug, const std::function<void()>& zetTerug,
                          const std::function<void()>& stap,
                          const std::function<void(const std::string& wat, const Bevestiger& gebruiker)>& na) {
  detail::ElkeStoring([](int n) { files::faults::FailAllFrom(n, files::kDeviceIoError); }, "operation ", terug,
                      zetTerug, stap, na);
}

}  // namespace testsupport
