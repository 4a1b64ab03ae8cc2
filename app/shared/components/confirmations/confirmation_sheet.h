#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// The sheet the confirmations ask their question in: the question and, 15 below, a row of
// equally spread text choices separated by thin vertical lines.
class ConfirmationSheet {
public:
    struct Choice {
        QString caption;
        QString key;
        // Runs when chosen; the sheet closes when it answers true.
        std::function<bool()> chosen;
    };

    // Returns once the sheet has closed, by a choice or a dismissal.
    static void show(QWidget* context, const QString& key, const QString& question,
                     const QList<Choice>& choices);
};
