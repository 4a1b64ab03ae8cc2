#pragma once

#include "app/shared/router/route_result.h"

#include <QWidget>

#include "app/modules/release_notes/dtos/release_note.h"

class AppController;
class QVBoxLayout;

// One version's notes: with the full drawing (the history page) its version, date and the
// "Melhorias" / "Correções" headings; without it (the dialog) only the lines.
class ReleaseNoteWidget : public QWidget {
    Q_OBJECT
public:
    ReleaseNoteWidget(const ReleaseNote& note, bool fullDrawing, QWidget* parent = nullptr);

    // The dialog with the notes of the running version; returns when it is closed. Does
    // nothing while the controller holds no notes.
    // Answers when it has closed (at once when there are no notes).
    static RouteResult show(QWidget* context);

    // Opens the dialog once per version and device: when the running version's notes are not
    // the ones last shown, opens it (without waiting) and records their version in the
    // settings. A failure is shown in the error dialog.
    static void showOncePerVersion(QWidget* context, AppController& app);

    // As tall as the wrapped lines need at the width given, so the dialog around the notes
    // does not stretch.
    QSize sizeHint() const override;

private:
    void addBlock(QVBoxLayout* layout, const QString& heading, const QList<ReleaseNoteItem>& itens);
    void addItem(QVBoxLayout* layout, const ReleaseNoteItem& item, int indent, bool topLevel);

    bool fullDrawing_;
};
