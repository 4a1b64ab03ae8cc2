/*
 * Builds the settings page and turns its clicks into controller calls. The controller holds the
 * state: each change it signals leads to one redraw that recomputes captions, enabled states and
 * the waiting overlay from scratch. Actions are static coroutines that hold a guarded pointer to
 * the page and a shared one to the controller, because the page may be closed while they are
 * suspended. Database work goes through OffUiThread, which hands a failure back as an exception
 * pointer, null on success, to be shown once back in the coroutine.
 */
#include "app/modules/administrativo/config_dispositivo/pages/config_dispositivo_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/modules/administrativo/config_dispositivo/components/limpar_xmls_dialog.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/buttons/default_segmented_button.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/warning_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/cartao_configuracao.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/components/widgets/scroll_area.h"

namespace config_dispositivo_page {

using CartaoConfiguracao::texto;

// The button colour fills %1 and the theme's light grey fills %2 for the disabled state. The 20px
// radius is half of the 40-pixel minimum height set on the button that uses it, which rounds its
// ends fully.
QString estiloBotao(const QColor& cor) {
    return QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 20px; padding: 0 24px; }"
                          "QPushButton:disabled { background: %2; color: white; }")
        .arg(cor.name(), AppTheme::lightGrey().name());
}

}  // namespace config_dispositivo_page

// The cards and the overlay must exist before the first redraw, since refresh() uses their widgets
// without checking for null.
ConfigDispositivoPage::ConfigDispositivoPage(std::shared_ptr<ConfigDispositivoController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    using namespace config_dispositivo_page;
    setObjectName(QStringLiteral("ConfigDispositivoPage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(new AppBarWidget(QStringLiteral("Configurações do dispositivo")));

    // The order of insertion matters: refresh() picks the spinner as index 0 and the body as index
    // 1.
    pilha_ = new QStackedWidget;
    auto* carregando = new QWidget;
    auto* centro = new QVBoxLayout(carregando);
    centro->addWidget(new CircularProgressIndicator, 0, Qt::AlignCenter);
    pilha_->addWidget(carregando);

    auto* corpo = new QWidget;
    auto* coluna = new QVBoxLayout(corpo);
    coluna->setContentsMargins(0, 16, 0, 16);
    coluna->addWidget(cartaoLimpeza());
    coluna->addWidget(cartaoAuditoria());
    coluna->addStretch();
    pilha_->addWidget(newScrollArea(corpo));
    outer->addWidget(pilha_, 1);
    auto* mensagem = new QLabel(QStringLiteral("Gerando relatório"));
    mensagem->setProperty("role", QStringLiteral("bodyLarge"));
    // A child of the page but in no layout, so it can cover everything; resizeEvent() gives it its
    // size.
    gerandoRelatorio_ = new LoadWidget(false, mensagem, false, this);

    // Having the page as context ends the connection with the page and runs the redraw on the
    // page's thread, even if the signal comes from another one.
    connect(controller_.get(), &ObservableStore::changed, this, [this] { refresh(); });
    // Draws the controller's starting state, as no change has been signalled yet.
    refresh();
    // The returned task is let go: a QCoro coroutine starts at once and carries on without its
    // handle.
    carregar(this);
}

QWidget* ConfigDispositivoPage::cartaoLimpeza() {
    using namespace config_dispositivo_page;
    // Captions follow the order of values(), so a segment's index is also the index of its period.
    // Both the selection handler and refresh() depend on that. The initial index 0 is only a
    // start, replaced by the first redraw.
    QStringList rotulos;
    for (EnumPeriodoLimpezaXml p : EnumPeriodoLimpezaXmlHelper::values()) rotulos << EnumPeriodoLimpezaXmlHelper::label(p);
    periodos_ = new DefaultSegmentedButton({.title = QString(),
                                            .selectedIndex = 0,
                                            .options = rotulos,
                                            .onSelected = [this](int i) {
                                                const QList<EnumPeriodoLimpezaXml> todos = EnumPeriodoLimpezaXmlHelper::values();
                                                // The range check keeps an index that matches no
                                                // period, such as -1, from reading outside the list.
                                                if (i >= 0 && i < todos.size()) escolherPeriodo(this, todos[i]);
                                            }});
    periodos_->setObjectName(QStringLiteral("Período"));

    auto* aviso = new QFrame;
    aviso->setObjectName(QStringLiteral("AvisoIrreversivel"));
    const QColor erro = AppTheme::error();
    // The selector names this frame, so the labels inside keep their own look. The alpha of 24 out
    // of 255 leaves about 9% of the error colour: an error colour of 200, 30, 30 would give
    // rgba(200, 30, 30, 24).
    aviso->setStyleSheet(QStringLiteral("QFrame#AvisoIrreversivel { background: rgba(%1, %2, %3, 24); border-radius: 8px; }")
                             .arg(erro.red())
                             .arg(erro.green())
                             .arg(erro.blue()));
    auto* linhaAviso = new QHBoxLayout(aviso);
    linhaAviso->setContentsMargins(12, 10, 12, 10);
    auto* icone = new QLabel;
    icone->setPixmap(AppIcons::warningRounded(22, erro));
    auto* mensagem = texto(QStringLiteral("Ação irreversível. Certifique-se de que as notas estejam sincronizadas ou salvas em backup."),
                           13);
    mensagem->setStyleSheet(QStringLiteral("color: %1;").arg(erro.name()));
    linhaAviso->addWidget(icone, 0, Qt::AlignTop);
    linhaAviso->addWidget(mensagem, 1);

    liberar_ = new QPushButton;
    liberar_->setObjectName(QStringLiteral("Liberar"));
    liberar_->setMinimumHeight(40);
    liberar_->setFont(AppTheme::current().font(14, QFont::DemiBold));
    liberar_->setStyleSheet(estiloBotao(erro));
    // The caption and enabled state are not set here; refresh() decides both from the measured
    // size.
    connect(liberar_, &QPushButton::clicked, this, [this] { liberar(this); });

    return CenterBox::cartao(QStringLiteral("Limpar XML antigos"),
                             {texto(QStringLiteral("Remove do banco local os XML de notas fiscais, liberando espaço de "
                                                   "armazenamento no dispositivo."),
                                    13),
                              periodos_, aviso, liberar_});
}

// The export button sits in a row of its own with a stretch after it, so it keeps its natural
// width at the left.
QWidget* ConfigDispositivoPage::cartaoAuditoria() {
    using namespace config_dispositivo_page;
    auditoria_ = new QCheckBox(QStringLiteral("Habilitar"));
    auditoria_->setObjectName(QStringLiteral("Habilitar"));
    auditoria_->setFont(AppTheme::current().font(15, QFont::DemiBold));
    // The box shows the stored state until the operator confirmed the change.
    connect(auditoria_, &QCheckBox::clicked, this, [this](bool ligar) {
        // Qt has already toggled the box when clicked arrives, so this undoes it. With the audit
        // off, a click gives ligar = true and the box returns to unchecked while the question is
        // open. setChecked() does not emit clicked, so this does not call itself again.
        auditoria_->setChecked(!ligar);
        alternarAuditoria(this, ligar);
    });
    auto* subtitulo = texto(QStringLiteral("Registra todas as alterações realizadas neste dispositivo no banco de dados para fins de "
                                           "auditoria e rastreabilidade."),
                            13);
    subtitulo->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    subtitulo->setContentsMargins(24, 0, 0, 0);
    csv_ = new QPushButton(QStringLiteral("Exportar para CSV"));
    csv_->setObjectName(QStringLiteral("Exportar para CSV"));
    csv_->setFlat(true);
    csv_->setCursor(Qt::PointingHandCursor);
    csv_->setFont(AppTheme::current().font(14, QFont::DemiBold));
    connect(csv_, &QPushButton::clicked, this, [this] { exportarCsv(this); });
    auto* linhaCsv = new QWidget;
    auto* layoutCsv = new QHBoxLayout(linhaCsv);
    layoutCsv->setContentsMargins(0, 0, 0, 0);
    layoutCsv->addWidget(csv_);
    layoutCsv->addStretch();
    return CenterBox::cartao(QStringLiteral("Auditoria"), {auditoria_, subtitulo, linhaCsv});
}

// Redraws everything from the controller and keeps no state of its own, so it can be called at any
// time and any number of times.
void ConfigDispositivoPage::refresh() {
    const ConfigDispositivoController& c = *controller_;
    pilha_->setCurrentIndex(c.loading() ? 0 : 1);
    periodos_->setSelectedIndex(int(EnumPeriodoLimpezaXmlHelper::values().indexOf(c.periodoSelecionado())));
    const QString display = c.armazenamentoDisplay();
    // Being busy wins over the size, since the size is about to change. Otherwise "3.0 KB" gives
    // "Liberar 3.0 KB", and an empty size means nothing to clear and a disabled button.
    liberar_->setText(c.loadingButton()      ? QStringLiteral("Carregando...")
                      : display.isEmpty() ? QStringLiteral("Sem xml para excluir")
                                          : QStringLiteral("Liberar ") + display);
    liberar_->setEnabled(!c.loadingButton() && !display.isEmpty());
    // Set from code, the box does not emit clicked, so a redraw never opens the confirmation.
    auditoria_->setChecked(c.configStore().auditoriaHabilitada);
    // The export needs the audit on and no report under way, which also prevents starting a second
    // one from this button.
    csv_->setEnabled(c.configStore().auditoriaHabilitada && !c.loadingReport());
    gerandoRelatorio_->setShown(c.loadingReport());
}

// No layout manages the overlay, so it has to follow the page's size here, and it is raised to
// stay above the other children.
void ConfigDispositivoPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    gerandoRelatorio_->setGeometry(rect());
    gerandoRelatorio_->raise();
}

// The page must be alive on entry, as it is read at once. After the wait only the local copy of
// the controller matters, so closing the page meanwhile does no harm.
QCoro::Task<> ConfigDispositivoPage::carregar(QPointer<ConfigDispositivoPage> page) {
    std::shared_ptr<ConfigDispositivoController> c = page->controller_;
    // A failed load only drops the waiting state: the page shows what it has.
    // Named before it is awaited: GCC 12 destroys a function built inside the awaited call twice,
    // and its captures with it.
    std::function<void()> leitura = [c] { c->load(); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(leitura));
    if (falha) qWarning("Falha ao carregar as configurações do dispositivo.");
}

QCoro::Task<> ConfigDispositivoPage::escolherPeriodo(QPointer<ConfigDispositivoPage> page, EnumPeriodoLimpezaXml periodo) {
    std::shared_ptr<ConfigDispositivoController> c = page->controller_;
    c->setPeriodoSelecionado(periodo);
    // Raised before the wait so that the button cannot start a cleaning while the size still
    // belongs to the previous period.
    c->setLoadingButton(true);
    // Named before it is awaited: GCC 12 destroys a function built inside the awaited call twice,
    // and its captures with it.
    std::function<void()> medida = [c] { c->setBytesArmazenamento(); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(medida));
    // Lowered on failure too, and through the controller rather than the page, so the flag does
    // not stay up when the page has closed.
    c->setLoadingButton(false);
    if (falha && page) ErrorDialog::show(page, falha);
}

QCoro::Task<> ConfigDispositivoPage::liberar(QPointer<ConfigDispositivoPage> page) {
    std::shared_ptr<ConfigDispositivoController> c = page->controller_;
    // Nothing to clear means no dialog, even if a click arrives before the button was redrawn as
    // disabled.
    if (c->armazenamentoDisplay().isEmpty()) co_return;
    // Captures the controller and not the page, so the dialog can call it whatever happens to the
    // page. It returns the number of documents cleared.
    LimparXmlsDialog::Confirmar confirmar = [c](const QString& documento, const std::function<void(const QString&)>& progresso) {
        return c->onConfirmLimparXmls(documento, progresso);
    };
    co_await LimparXmlsDialog::show(page, c->periodoSelecionado(), confirmar, c->bytesArmazenamento());
    // Measures again however the dialog ended, so the button shows what is left. The check comes
    // first because carregar() reads the page straight away.
    if (page) co_await carregar(page);
}

// Asks first, in both directions: switching on warns about growth, switching off about losing the
// records. The last argument of the dialog is true only when switching off.
QCoro::Task<> ConfigDispositivoPage::alternarAuditoria(QPointer<ConfigDispositivoPage> page, bool ligar) {
    const QString acao = ligar ? QStringLiteral("Habilitar") : QStringLiteral("Desabilitar");
    const QString mensagem = ligar ? QStringLiteral("Os registros de auditoria poderão aumentar consideravelmente o espaço ocupado "
                                                    "pelo banco de dados.")
                                   : QStringLiteral("Todos os registros de auditoria serão excluídos permanentemente.");
    const bool confirmado = co_await WarningDialog::show(page, acao + QStringLiteral(" auditoria"), mensagem, acao, !ligar);
    // Refusing needs no clean-up, because the click handler already returned the box to the stored
    // state.
    if (!confirmado || !page) co_return;
    std::shared_ptr<ConfigDispositivoController> c = page->controller_;
    // Named before it is awaited: GCC 12 destroys a function built inside the awaited call twice,
    // and its captures with it.
    std::function<void()> troca = [c, ligar] { c->onAuditoriaHabilitadaChanged(ligar); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(troca));
    if (!page) co_return;
    // Takes the box from the store, which holds the new value after a success and the old one
    // after a failure. It runs before the error appears, so the page behind the dialog is already
    // right.
    page->refresh();
    if (falha) ErrorDialog::show(page, falha);
}

// Nobody awaits this task, so a failure has to be caught here to reach the operator. If the page
// has closed in the meantime there is nowhere to show it and it is dropped. The overlay is not
// handled here: it follows loadingReport() through refresh().
QCoro::Task<> ConfigDispositivoPage::exportarCsv(QPointer<ConfigDispositivoPage> page) {
    std::shared_ptr<ConfigDispositivoController> c = page->controller_;
    try {
        co_await c->exportarParaCsv(page);
    } catch (const std::exception& erro) {
        if (page) ErrorDialog::show(page, erro);
    }
}
