#pragma once
// Every form of one verb at once: fullForm for each tense, subject and
// variant, in the order of the terminal tool's rows (tense, then subject,
// then variant; the commands have no yo form). The forms share one text,
// and filling the same object again for the next verb reuses its memory,
// so that a caller going through many verbs (an index, a comparison)
// allocates nothing per form.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class tComplexSpanishVerb;

struct tFormKey {
    std::int8_t tense = 0;
    std::int8_t subject = 0;
    std::int32_t variant = 0;
};

class tVerbForms {
  public:
    // Replaces the forms held with those of verb.
    void fill(const tComplexSpanishVerb& verb);

    std::size_t size() const { return entries_.size(); }
    const tFormKey& key(std::size_t index) const { return entries_[index].key; }
    // Valid until the next fill.
    std::string_view form(std::size_t index) const {
        const tEntry& entry = entries_[index];
        return std::string_view(text_).substr(entry.start, entry.length);
    }

  private:
    struct tEntry {
        tFormKey key;
        std::size_t start;
        std::size_t length;
    };
    std::string text_;
    std::vector<tEntry> entries_;
};
