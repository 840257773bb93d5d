#pragma once
// What the descendant chart shows of a person: the label of its node, its
// name parts, its dates, and its relations with their partners, by the
// chart options.
#include <cstdint>
#include <string>
#include <vector>

#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "reports/descendants/SchemaCel.h"

struct GenParameters;

class SchemaTeksten {
 public:
  SchemaTeksten();

  bool Html() const { return html_; }
  const GenParameters& Opties() const { return gp_; }

  // "[n]".
  static std::string NummerTekst(int16_t n);
  // The node's label (Roman generation and letters).
  static std::string Label(int node);

  // Writes the first names, surname and number of the person into cel
  // from pos, each followed by a blank, as the options ask; answers the
  // position after the last blank (pos itself when the person cannot be
  // read).
  int SchrijfNaamInCel(int16_t persnr, SchemaCel& cel, int pos);
  // The same parts on one line, each followed by a blank where the next
  // one follows; empty when the person cannot be read.
  std::string SchemaNaamTekst(int16_t persnr);
  // Years ("1900-1950") or full dates by the options; empty without.
  std::string SchemaDatumTekst(int16_t persnr);

  // The person's relations in their order (VulHuwtab), which also leaves
  // the person in PersNr.
  std::vector<int16_t> Relaties(int16_t persnr);
  // The partner of the person in a relation; 0 when there is none or the
  // relation cannot be read.
  int16_t Partner(int16_t relnr, int16_t persnr);
  // The year of a relation: civil, else church, else betrothal; 0 when
  // none is known or the relation cannot be read.
  int16_t RelatieJaar(int16_t relnr);

  // First names by the options, full names for every choice but 1 and 2.
  std::string Voornamen(const std::string& voornamen, bool alleenEersteVoorletter) const;

 private:
  const GenParameters& gp_;
  bool html_;
  PersoonMV77 persoon_;
  RelatieMV77 relatie_;
};
