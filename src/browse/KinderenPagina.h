#pragma once
// One page of a relation's children list: the relation with its man and
// woman, and up to 15 children with their life periods. The first page
// shows children 1 to 15, the second 16 to 29. From a page the user jumps
// to a child, the man or the woman, adds or removes a child, or goes back.
// The label RecordNr is the page's memory of its relation: the record
// routines it calls use RelNr as their working number.
#include <cstdint>
#include <string>

#include "platform/forms/Forms.h"

class KinderenPagina : public forms::Form {
 public:
  // eerste: the page of children 1 to 15 (it carries the access keys of
  // the partner buttons).
  KinderenPagina(const std::string& naam, bool eerste);

 private:
  const bool eerste_;
  const int eersteKind_;  // the position shown in row 0

 public:
  forms::Label RelNrLabel{*this, "RelNrLabel", {360, 120, 1335, 255}, "Relatie Nr"};
  forms::Label RecordNr{*this, "RecordNr", {1740, 120, 735, 255}, {.BorderStyle = 1}};
  forms::ControlArray<forms::Label> VoorNmLabel{*this, "VoorNmLabel", {{0, {2580, 120, 1335, 255}, "Voornaam"}}};
  forms::ControlArray<forms::Label> AchterNmLabel{*this, "AchterNmLabel", {{0, {5460, 120, 1335, 255}, "Achternaam"}}};

  forms::CommandButton NaarMan{*this, "NaarMan", {360, 480, 1335, 255}, eerste_ ? "&Man" : "Man", {.TabIndex = 17}};
  forms::Label RecordNrMan{*this, "RecordNrMan", {1740, 480, 735, 255}, {.BorderStyle = 1}};
  forms::Label VoorNmMan{*this, "VoorNmMan", {2580, 480, 2775, 255}, {.BorderStyle = 1}};
  forms::Label AchterNmMan{*this, "AchterNmMan", {5460, 480, 2775, 255}, {.BorderStyle = 1}};
  forms::CommandButton NaarVrouw{
      *this, "NaarVrouw", {360, 780, 1335, 255}, eerste_ ? "&Vrouw" : "Vrouw", {.TabIndex = 18}};
  forms::Label RecordNrVrouw{*this, "RecordNrVrouw", {1740, 780, 735, 255}, {.BorderStyle = 1}};
  forms::Label VoorNmVrouw{*this, "VoorNmVrouw", {2580, 780, 2775, 255}, {.BorderStyle = 1}};
  forms::Label AchterNmVrouw{*this, "AchterNmVrouw", {5460, 780, 2775, 255}, {.BorderStyle = 1}};

  forms::ControlArray<forms::Label> KindLabel{
      *this, "KindLabel", 0, 14, [](int i) {
        return forms::Element{i, {360, 1200 + 300 * i, 375, 255}, "", {.BorderStyle = 1, .Visible = false}};
      }};
  forms::ControlArray<forms::CommandButton> NaarKind{
      *this, "NaarKind", 0, 14, [](int i) {
        return forms::Element{i, {780, 1200 + 300 * i, 735, 255}, "", {.TabIndex = 1 + i, .Visible = false}};
      }};
  forms::ControlArray<forms::Label> VoorNmKind{
      *this, "VoorNmKind", 0, 14, [](int i) {
        return forms::Element{i, {1620, 1200 + 300 * i, 2775, 255}, "", {.BorderStyle = 1, .Visible = false}};
      }};
  forms::ControlArray<forms::Label> AchterNmKind{
      *this, "AchterNmKind", 0, 14, [](int i) {
        return forms::Element{i, {4500, 1200 + 300 * i, 2775, 255}, "", {.BorderStyle = 1, .Visible = false}};
      }};
  forms::ControlArray<forms::Label> KindPeriode{
      *this, "KindPeriode", 0, 14, [](int i) {
        return forms::Element{i, {7380, 1200 + 300 * i, 915, 255}, "", {.BorderStyle = 1, .Visible = false}};
      }};

  // Escape goes back: it must never change the children.
  forms::CommandButton BackButton{*this, "BackButton", {0, 5880, 1095, 375}, "&Terug", {.Cancel = true, .TabIndex = 0}};
  forms::CommandButton ErbijButton{*this, "ErbijButton", {1200, 5880, 1095, 375}, "T&oevoegen", {.TabIndex = 19}};
  forms::CommandButton ErafButton{
      *this, "ErafButton", {2400, 5880, 1095, 375}, eerste_ ? "Ver&wijderen" : "&Verwijderen", {.TabIndex = 20}};

 protected:
  void Form_Load() override;
  // However the page closes, the record classes read afresh afterwards and
  // RelNr is the page's relation again.
  void Form_Unload(int16_t& Cancel) override;
  // Shows and enables the buttons that depend on the number of children.
  virtual void ToonKnoppen(int16_t aantal) = 0;
  // The relation of the page, from its label; also put back into RelNr.
  // 0 when the page shows no relation: it then changes nothing.
  int16_t NeemRelatie();

 private:
  void NaarKind_Click(int Index);
  void NaarPartner(forms::Label& nummer, const char* geenMelding);
  // Closes the pages and the relation view, and shows the person view for
  // the person.
  void NaarPersoon(int16_t persoonNr);
  void BackButton_Click();
  void ErbijButton_Click();
  void ErafButton_Click();
};
