#pragma once

#include <QLabel>
#include <QStringList>

// A menu title or subtitle with every occurrence of the search words highlighted on the
// primary colour at 30 %, found without regard to case or accents.
class MenuTextWidget : public QLabel {
    Q_OBJECT
public:
    struct Match {
        qsizetype start;
        qsizetype end;  // not included
        bool operator==(const Match&) const = default;
    };
    struct Span {
        QString text;
        bool highlighted;
        bool operator==(const Span&) const = default;
    };

    MenuTextWidget(const QString& text, const QStringList& matches, const QString& style = QString(),
                   QWidget* parent = nullptr);

    // The merged stretches, by start; overlapping and touching stretches become one.
    static QList<Match> getMatches(const QString& text, const QStringList& words);
    static QList<Span> spans(const QString& text, const QStringList& words);
};
