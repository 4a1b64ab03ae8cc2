#include "app/shared/components/menus/menu_text_widget.h"

#include <algorithm>

#include "app/shared/components/menus/menu_item.h"
#include "app/shared/components/theme/app_theme.h"

QList<MenuTextWidget::Match> MenuTextWidget::getMatches(const QString& text, const QStringList& words) {
    QList<Match> found;
    const QString foldedText = MenuItem::fold(text);
    for (const QString& word : words) {
        if (word.trimmed().isEmpty()) continue;
        const QString folded = MenuItem::fold(word);
        for (qsizetype at = foldedText.indexOf(folded); at >= 0; at = foldedText.indexOf(folded, at + folded.size())) {
            found.append({at, at + folded.size()});
        }
    }
    if (found.isEmpty()) return found;
    std::sort(found.begin(), found.end(), [](const Match& a, const Match& b) { return a.start < b.start; });
    QList<Match> merged{found.first()};
    for (qsizetype i = 1; i < found.size(); ++i) {
        Match& last = merged.last();
        if (last.end < found[i].start) {
            merged.append(found[i]);
        } else {
            last.end = std::max(last.end, found[i].end);
        }
    }
    return merged;
}

QList<MenuTextWidget::Span> MenuTextWidget::spans(const QString& text, const QStringList& words) {
    const QList<Match> matches = getMatches(text, words);
    if (matches.isEmpty()) return {{text, false}};
    QList<Span> pieces;
    qsizetype from = 0;
    for (const Match& match : matches) {
        if (match.start > from) pieces.append({text.mid(from, match.start - from), false});
        pieces.append({text.mid(match.start, match.end - match.start), true});
        from = match.end;
    }
    if (from < text.size()) pieces.append({text.mid(from), false});
    return pieces;
}

MenuTextWidget::MenuTextWidget(const QString& text, const QStringList& matches, const QString& style, QWidget* parent)
    : QLabel(parent) {
    // The primary colour at 30 % over the white card, as one solid colour rich text can show.
    const QColor primary = AppTheme::current().colors().primary;
    const auto blend = [](int c) { return static_cast<int>(c * 0.3 + 255 * 0.7 + 0.5); };
    const QColor highlight(blend(primary.red()), blend(primary.green()), blend(primary.blue()));
    QString html;
    for (const Span& span : spans(text, matches)) {
        const QString escaped = span.text.toHtmlEscaped();
        html += span.highlighted ? QStringLiteral("<span style=\"background-color: %1;\">%2</span>").arg(highlight.name(), escaped)
                                 : escaped;
    }
    setTextFormat(Qt::RichText);
    setText(html);
    // A rich-text label keeps the mouse release it was pressed on (its text control accepts it
    // for the links it could hold), so the entry under it would never see a click; the text
    // holds no links and the entry around it is what a click means.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(style.isEmpty() ? QStringLiteral("font-size: 15px;") : style);
    setAccessibleName(text);
}
