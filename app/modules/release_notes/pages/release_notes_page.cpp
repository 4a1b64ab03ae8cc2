/*
 * Shows the version history under an app bar, fetching it as soon as the page is constructed.
 * buscar() puts a loading panel in the stacked body, runs the controller's fetch off the
 * user-interface thread, and then swaps the panel for either the list of notes or a message.
 * carregando_ spans that whole time, and carregado is emitted once the final content is in place.
 */
#include "app/modules/release_notes/pages/release_notes_page.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "app/modules/release_notes/components/release_note_widget.h"
#include "app/modules/release_notes/controllers/release_notes_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/components/widgets/scroll_area.h"

ReleaseNotesPage::ReleaseNotesPage(std::shared_ptr<ReleaseNotesController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("ReleaseNotesPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarWidget(QStringLiteral("Histórico de versões")));
    auto* body = new QWidget;
    body_ = new QStackedLayout(body);
    layout->addWidget(body, 1);
    // Must come last: buscar() adds its panel to body_, which has to exist by then.
    buscar();
}

void ReleaseNotesPage::buscar() {
    carregando_ = true;
    auto* loading = new LoadWidget(true);
    loading->setObjectName(QStringLiteral("Carregando historico"));
    body_->addWidget(loading);
    body_->setCurrentWidget(loading);
    // Shared by both callbacks: the worker fills the list and the completion reads it, whichever
    // of them is released last.
    auto notes = std::make_shared<QList<ReleaseNote>>();
    // The worker captures the controller by value and not the page, so the fetch touches no
    // widget.
    OffUiThread::run(
        this, [controller = controller_, notes] { *notes = controller->fetch(); },
        [this, notes, loading](std::exception_ptr) {
            QWidget* shown = nullptr;
            if (notes->isEmpty()) {
                shown = new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty,
                                                 QStringLiteral("Não foi possível carregar as novidades da versão."));
                shown->setObjectName(QStringLiteral("Historico indisponivel"));
            } else {
                auto* column = new QWidget;
                auto* list = new QVBoxLayout(column);
                list->setContentsMargins(15, 15, 15, 15);
                list->setSpacing(15);
                for (const ReleaseNote& note : *notes) list->addWidget(new ReleaseNoteWidget(note, true));
                // Keeps a short history at the top instead of spreading the notes over the page's
                // height.
                list->addStretch();
                auto* scroll = newScrollArea(column);
                scroll->setObjectName(QStringLiteral("Historico de versoes"));
                shown = scroll;
            }
            body_->addWidget(shown);
            body_->setCurrentWidget(shown);
            // The panel is deleted later; until then its leave guard would keep the operator here.
            loading->setShown(false);
            body_->removeWidget(loading);
            loading->deleteLater();
            // Cleared before the signal, so a slot that asks carregando() already gets false.
            carregando_ = false;
            emit carregado();
        });
}
