/*
 * Turns each edit of a masked field into a list of characters for the mask's slots, then redraws
 * the whole text from that list. An edit passes from readEdit, which compares the old and new
 * text, to applyEdit, which fills the slots, stores the result in unmasked_ and derives text and
 * caret from it. The helpers share slots_, which maps a slot number to its position in mask_, so
 * it has to be rebuilt whenever the mask or the filter changes.
 */
#include "pkg_utils/masked/mask_text_input_formatter_default.h"

#include <algorithm>

namespace mask_text_input_formatter_detail {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool isAsciiLetterOrDigit(QChar c) {
    return isAsciiDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

}  // namespace mask_text_input_formatter_detail

MaskFilter MaskTextInputFormatterDefault::defaultFilter() {
    using namespace mask_text_input_formatter_detail;
    // "A" takes whatever is not an ASCII digit, so spaces and punctuation can fill it too.
    return MaskFilter{{QLatin1Char('#'), isAsciiDigit},
                      {QLatin1Char('A'), [](QChar c) { return !isAsciiDigit(c); }}};
}

MaskFilter MaskTextInputFormatterDefault::alphanumericFilter() {
    using namespace mask_text_input_formatter_detail;
    return MaskFilter{{QLatin1Char('#'), isAsciiDigit}, {QLatin1Char('A'), isAsciiLetterOrDigit}};
}

MaskTextInputFormatterDefault::MaskTextInputFormatterDefault(QString mask, QString initialText,
                                                             MaskFilter filter) {
    // The mask goes in first, because formatText needs the slots it sets up.
    updateMask(std::move(mask), std::move(filter));
    if (!initialText.isNull()) {
        formatText(initialText);
    }
}

void MaskTextInputFormatterDefault::updateMask(QString mask, MaskFilter filter) {
    mask_ = std::move(mask);
    filter_ = std::move(filter);
    slots_.clear();
    for (qsizetype i = 0; i < mask_.size(); ++i) {
        if (filter_.contains(mask_.at(i))) {
            slots_.append(i);
        }
    }
    // Runs last because fill reads the new slots_ and filter_. Refitting the bare characters keeps
    // the old mask's literals out: "1234" put into "##" becomes "12".
    qsizetype ignored = 0;
    unmasked_ = fill(unmasked_, 0, &ignored);
}

QString MaskTextInputFormatterDefault::formatText(const QString& text) {
    unmasked_.clear();
    return applyEdit(Edit{unmask(text, nullptr), 0}).text;
}

QString MaskTextInputFormatterDefault::getMaskedText() const { return draw(unmasked_); }

// With the mask "###.###", typing "4" after "123" gives the candidates "1234" and caret index 4.
// Four slots fill, the text is drawn as "123.4", and the caret lands at 5, past the literal that
// appeared.
TextEditingValue MaskTextInputFormatterDefault::formatEditUpdate(const TextEditingValue& oldValue,
                                                                 const TextEditingValue& newValue) {
    return applyEdit(readEdit(oldValue, newValue));
}

MaskTextInputFormatterDefault::Edit MaskTextInputFormatterDefault::readEdit(
    const TextEditingValue& oldValue, const TextEditingValue& newValue) const {
    const QString& before = oldValue.text;
    const QString& after = newValue.text;
    const qsizetype shorter = std::min(before.size(), after.size());
    // The edit ends where the new caret stands, so typing "1" into "11" is read at the
    // caret rather than wherever a plain text comparison would put it.
    const qsizetype caret = std::clamp<qsizetype>(newValue.caret(), 0, after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && prefix < caret && before.at(prefix) == after.at(prefix)) {
        ++prefix;
    }
    qsizetype suffix = 0;
    // The suffix may neither overlap the prefix nor reach back over the caret, so no character
    // counts as kept on both sides of the edit.
    while (suffix < shorter - prefix && suffix < after.size() - caret &&
           before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix)) {
        ++suffix;
    }

    QList<bool> taken;
    const QString unmasked = unmask(before, &taken);
    const auto slotsBefore = [&taken](qsizetype end) {
        return static_cast<qsizetype>(std::count(taken.cbegin(), taken.cbegin() + end, true));
    };
    // Text offsets become slot counts here, so literals weigh nothing: in "123.4" under "###.###",
    // offsets 3 and 4 both give 3.
    qsizetype removeFrom = slotsBefore(prefix);
    qsizetype removeTo = slotsBefore(before.size() - suffix);
    const QString inserted = after.mid(prefix, after.size() - suffix - prefix);
    const bool removedSomething = before.size() - suffix > prefix;
    if (removedSomething && inserted.isEmpty() && removeFrom == removeTo) {
        // Only a literal went away (backspace over "."): the literal would come straight
        // back, so take the typed character beside it instead, on the side the key deletes.
        const bool forwardDelete = oldValue.selectionBase == oldValue.selectionExtent && oldValue.caret() == prefix;
        if (forwardDelete) {
            removeTo = std::min(removeTo + 1, unmasked.size());
        } else {
            // Backspace over the "." of "123.4" arrives as "1234" with the caret at 3. removeFrom
            // drops from 3 to 2, so the candidates are "124" and the caret index is 2. With no
            // slot before the literal it stays 0 and nothing is removed.
            removeFrom = std::max<qsizetype>(removeFrom - 1, 0);
        }
    }
    Edit edit;
    edit.candidates = unmasked.left(removeFrom) + inserted + unmasked.mid(removeTo);
    edit.caretIndex = removeFrom + inserted.size();
    return edit;
}

TextEditingValue MaskTextInputFormatterDefault::applyEdit(const Edit& edit) {
    qsizetype caretSlots = 0;
    unmasked_ = fill(edit.candidates, edit.caretIndex, &caretSlots);
    return TextEditingValue::collapsed(draw(unmasked_), offsetAfterSlots(caretSlots));
}

bool MaskTextInputFormatterDefault::accepts(qsizetype slot, QChar c) const {
    // value() gives an empty function for a character the filter lacks, and calling one would
    // throw, hence the check before the call. `slot` must be below slots_.size().
    const auto test = filter_.value(mask_.at(slots_.at(slot)));
    return test && test(c);
}

QString MaskTextInputFormatterDefault::unmask(const QString& text, QList<bool>* taken) const {
    QString unmasked;
    qsizetype maskPos = 0;
    for (const QChar c : text) {
        bool isSlotChar = false;
        // Literals are matched before slots, since a slot might accept the same character: with
        // the mask "+55 ##", the text "+55 11" yields "11", not "55". A literal left out is no
        // obstacle, as an accepted character moves maskPos past its own slot.
        if (maskPos < mask_.size() && !filter_.contains(mask_.at(maskPos)) && c == mask_.at(maskPos)) {
            ++maskPos;  // the literal the mask itself writes here
        } else {
            const qsizetype slot = unmasked.size();
            if (slot < slots_.size() && accepts(slot, c)) {
                unmasked.append(c);
                maskPos = slots_.at(slot) + 1;
                isSlotChar = true;
            }
        }
        if (taken) {
            taken->append(isSlotChar);
        }
    }
    return unmasked;
}

QString MaskTextInputFormatterDefault::fill(const QString& candidates, qsizetype caretIndex,
                                            qsizetype* caretSlots) const {
    QString unmasked;
    *caretSlots = 0;
    for (qsizetype i = 0; i < candidates.size() && unmasked.size() < slots_.size(); ++i) {
        // The next free slot is tried with each candidate, and a rejected one is skipped without
        // using the slot up. For "##", candidates "1a2" with caret index 2 give "12" and a caret
        // count of 1.
        if (accepts(unmasked.size(), candidates.at(i))) {
            unmasked.append(candidates.at(i));
            if (i < caretIndex) {
                ++*caretSlots;
            }
        }
    }
    return unmasked;
}

QString MaskTextInputFormatterDefault::draw(const QString& unmasked) const {
    // With nothing filled there is no last slot to look up below, and leading literals stay
    // hidden.
    if (unmasked.isEmpty()) {
        return QString(QLatin1String(""));
    }
    // Cutting the mask after the last filled slot leaves later literals out: "123" in "##/##"
    // starts from "##/#" and becomes "12/3".
    QString text = mask_.left(slots_.at(unmasked.size() - 1) + 1);
    for (qsizetype i = 0; i < unmasked.size(); ++i) {
        text[slots_.at(i)] = unmasked.at(i);
    }
    return text;
}

qsizetype MaskTextInputFormatterDefault::offsetAfterSlots(qsizetype filled) const {
    return filled == 0 ? 0 : slots_.at(filled - 1) + 1;
}
