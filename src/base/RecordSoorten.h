#pragma once
// The four record files of a data set, in one table for every part of the
// program that names, opens or reads them: the file number each is open on
// while the set is, the extension after the set's name, the record length
// and the file's name in messages. The files of set NAME are NAME.PRS,
// NAME.RLT, NAME.OPM and NAME.PLT in its folder, each found as the file
// system finds any name, whatever the letter case it is written in.
#include <array>
#include <cstddef>

struct RecordSoort {
  int nummer;            // 1 to 4
  const char* extensie;  // ".PRS"
  size_t lengte;         // bytes a record
  const char* naam;      // "Persoonsbestand"
};

inline constexpr std::array<RecordSoort, 4> kRecordSoorten = {{
    {1, ".PRS", 128, "Persoonsbestand"},
    {2, ".RLT", 64, "Relatiebestand"},
    {3, ".OPM", 96, "Opmerkingenbestand"},
    {4, ".PLT", 27, "Plaatsbestand"},
}};

// The record file that is open on file number `nummer` (1 to 4).
constexpr const RecordSoort& RecordSoortVan(int nummer) { return kRecordSoorten[static_cast<size_t>(nummer - 1)]; }
