/*
 * Draws one version's notes as a column of labels and offers them in a dialog. The constructor
 * hands the improvements and then the fixes to addBlock, which passes each line to addItem, and
 * addItem calls itself for the nested sub-lines. showOncePerVersion decides from the stored
 * settings whether the dialog is due and queues show(), which builds the widget without headings
 * and wraps it in a DefaultDialog. Both static methods depend on the controller having loaded the
 * notes beforehand.
 */
#include "app/modules/release_notes/components/release_note_widget.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/configuration_manager.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"

namespace release_note_widget {
constexpr int kLarguraDialogo = 800;
// The dialog frame's padding on each side of its content.
constexpr int kMargemDialogo = 24;
}  // namespace release_note_widget

ReleaseNoteWidget::ReleaseNoteWidget(const ReleaseNote& note, bool fullDrawing, QWidget* parent)
    : QWidget(parent), fullDrawing_(fullDrawing) {
    setObjectName(QStringLiteral("ReleaseNoteWidget"));
    const AppTheme& theme = AppTheme::current();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The dialog skips this part because its title already carries the version.
    if (fullDrawing_) {
        auto* versao = new QLabel(note.versao);
        versao->setObjectName(QStringLiteral("Versao release note"));
        versao->setFont(theme.font(17, QFont::Medium));
        auto* data = new QLabel(note.data);
        data->setFont(theme.font(12));
        data->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
        layout->addWidget(versao);
        layout->addWidget(data);
        layout->addSpacing(15);
    }
    addBlock(layout, QStringLiteral("Melhorias"), note.melhorias);
    addBlock(layout, QStringLiteral("Correções"), note.correcoes);
}

QSize ReleaseNoteWidget::sizeHint() const {
    const QSize hint = QWidget::sizeHint();
    // Wrapped labels have no fixed height, so it is computed for a known width: the larger of the
    // current and the minimum width, or the plain hint's width when both are zero. In the dialog
    // the minimum is 800 - 2 * 24 = 752, so the height is right even before the widget is laid
    // out.
    const int largura = qMax(width(), minimumWidth()) > 0 ? qMax(width(), minimumWidth()) : hint.width();
    return {hint.width(), layout()->heightForWidth(largura)};
}

void ReleaseNoteWidget::addBlock(QVBoxLayout* layout, const QString& heading, const QList<ReleaseNoteItem>& itens) {
    // A version without fixes gets neither a heading nor the spacing of an empty block.
    if (itens.isEmpty()) return;
    if (fullDrawing_) {
        auto* title = new QLabel(heading);
        title->setObjectName(QStringLiteral("Titulo ") + heading);
        title->setFont(AppTheme::current().font(14, QFont::Medium));
        layout->addWidget(title);
        layout->addSpacing(5);
    }
    // Top-level lines start at 10 under a heading and at 0 in the dialog, which has none; each
    // nesting level adds 10, so a second-level sub-line sits at 30 or 20.
    for (const ReleaseNoteItem& item : itens) addItem(layout, item, fullDrawing_ ? 10 : 0, true);
    layout->addSpacing(15);
}

void ReleaseNoteWidget::addItem(QVBoxLayout* layout, const ReleaseNoteItem& item, int indent, bool topLevel) {
    // A line without text still gets its label and spacing, and its sub-lines follow one step
    // further in.
    auto* texto = new QLabel(item.texto.isNull() ? QString() : item.texto);
    texto->setObjectName(QStringLiteral("Item release note"));
    texto->setWordWrap(true);
    texto->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texto->setFont(topLevel ? AppTheme::current().font(14, QFont::Light) : AppTheme::current().font());
    texto->setContentsMargins(indent, 0, 0, 0);
    layout->addWidget(texto);
    layout->addSpacing(10);
    for (const ReleaseNoteItem& sub : item.itens) addItem(layout, sub, indent + 10, false);
}

RouteResult ReleaseNoteWidget::show(QWidget* context) {
    const std::optional<ReleaseNote>& novidades = AppController::instance().novidadesVersao();
    // Callers get an already answered result here, so they need no separate check for missing
    // notes.
    if (!novidades) return RouteResult::given(std::nullopt);
    DefaultDialogOptions options;
    options.key = QStringLiteral("ReleaseNoteDialog");
    options.title = QStringLiteral("Novidades da versão ") + novidades->versao;
    options.showCancelButton = false;
    options.width = release_note_widget::kLarguraDialogo;
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("VER HISTÓRICO COMPLETO"), QStringLiteral("btn ver historico completo"),
                                 [] {
                                     // Qt does not support exceptions passing through its event
                                     // handling, so a failed navigation has to end inside the
                                     // callback.
                                     try {
                                         Modular::instance().pushNamed(
                                             route().module(QStringLiteral("configuracoes"))
                                                 .page(QStringLiteral("release_notes"))
                                                 .to());
                                     } catch (...) {
                                         ErrorDialog::show(nullptr, std::current_exception());
                                     }
                                 }),
        DialogAction::textButton(QStringLiteral("OK"), QStringLiteral("btn ok dialog novidades da versao"),
                                 [] { Navigator::instance().popRoute(); }),
    };
    auto* notas = new ReleaseNoteWidget(*novidades, false);
    // The dialog's width less the padding on both sides; sizeHint() relies on this minimum to
    // measure the wrapped lines.
    notas->setMinimumWidth(release_note_widget::kLarguraDialogo - 2 * release_note_widget::kMargemDialogo);
    return DialogRoute::showCard(context, new DefaultDialog(notas, options));
}

void ReleaseNoteWidget::showOncePerVersion(QWidget* context, AppController& app) {
    try {
        const std::optional<ReleaseNote>& novidades = app.novidadesVersao();
        if (!novidades || !app.config()) return;
        // A local copy of the settings: the change below takes effect only through updateConfig.
        std::optional<AppConfigDto> settings = app.config()->appConfig();
        if (!settings || settings->ultimoHistoricoVersoesExibido == novidades->versao) return;
        // The zero timer fires once control is back in the event loop, so the caller is not held
        // up by the dialog, and it is dropped if context is destroyed first. show() reads the
        // notes again from AppController::instance(), which must still hold them by then.
        QTimer::singleShot(0, context, [context] { show(context); });
        settings->ultimoHistoricoVersoesExibido = novidades->versao;
        app.updateConfig(*settings);
    } catch (...) {
        ErrorDialog::show(context, std::current_exception());
    }
}
