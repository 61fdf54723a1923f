#pragma once
// The groups of verb filters and their choices, as the search bar's menu and
// the practice set-up both offer them: difficulty, stem change, model verb or
// spelling rule, reflexive, irregular forms.

#include <QString>

#include <utility>
#include <vector>

#include "lexicon/search/VerbFinder.h"

struct tFilterGroup {
    const char* title;                            // "Stem Change": filterGroupTitle translates it
    const char* name;                             // part of the widgets' objectNames: "Stem"
    std::vector<std::pair<QString, int>> choices; // caption and value, Any not included
    int tVerbFilters::*member;
};

const std::vector<tFilterGroup>& filterGroups();

// A group's title as the window shows it, translated.
QString filterGroupTitle(const tFilterGroup& group);
