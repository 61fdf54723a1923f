#pragma once
// Single-letter tests and accent mappings on Windows-1252 bytes.
// The tests fold A-Z before comparing; accented capitals never count.

#include <string>

bool isVowel(char letter);         // a e i o u á é í ó ú ü
bool isStrongVowel(char letter);   // a e o á é ó
bool isWeakVowel(char letter);     // i u í ú ü
bool isAccentedVowel(char letter); // á é í ó ú

char accentVowel(char letter);  // a->á e->é i->í o->ó u->ú, else unchanged
char removeAccent(char letter); // á->a é->e í->i ó->o ú->u, else unchanged

bool hasAccentedVowel(const std::string& text);
void removeAccents(std::string& text); // in place; the length never changes
