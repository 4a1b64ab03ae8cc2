/*
 * Shows one channel's settings hub: a switch, the sub-domain and a list of entries leading to
 * sub-pages, or a spinner while the controller loads. The constructor lays out the widgets and
 * connects them; iniciar() must follow to show the first state and start the load. From then on
 * each change in the controller calls refresh(), which copies its state into the widgets. A click
 * on the switch goes the other way, through habilitarChanged(), and shows only after the saved
 * record is back in the controller.
 */
#include "app/modules/administrativo/catalogo_online/pages/catalogo_online/canal_catalogo_page.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/modules/administrativo/catalogo_online/components/confirm_loja_fechada_dialog.h"
#include "app/modules/administrativo/catalogo_online/components/habilitar_base_dialog.h"
#include "app/modules/administrativo/catalogo_online/components/subdominio_widget.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/menus/menu_item_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/cartao_configuracao.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "app/shared/utils/logger.h"

namespace canal_catalogo_page {

// A failure of work nobody waits for: the log keeps it.
QCoro::Task<> registrandoFalha(QCoro::Task<> trabalho) {
    try {
        co_await std::move(trabalho);
    } catch (const std::exception& falha) {
        Logger::saveLogFile(falha);
    }
}

QWidget* divisor() {
    auto* linha = new QFrame;
    linha->setFrameShape(QFrame::HLine);
    linha->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
    return linha;
}

// The entry's trailing arrow, after whatever else the row carries (the tag stays the row's own
// child, so it fits to the row's width).
void comSeta(MenuItemWidget* linha) {
    auto* icone = new QLabel(QStringLiteral("›"));
    icone->setObjectName(QStringLiteral("Seta"));
    icone->setFont(AppTheme::current().font(22));
    icone->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    if (auto* layout = qobject_cast<QHBoxLayout*>(linha->layout())) layout->addWidget(icone, 0, Qt::AlignVCenter);
}

}  // namespace canal_catalogo_page

CanalCatalogoPage::CanalCatalogoPage(std::shared_ptr<CanalCatalogoController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(new AppBarWidget(controller_->canal().nome));

    // The order of insertion matters: refresh() picks index 0 for the spinner and index 1 for the
    // content.
    pilha_ = new QStackedWidget;
    auto* carregando = new QWidget;
    carregando->setObjectName(QStringLiteral("Carregando hub"));
    auto* centro = new QVBoxLayout(carregando);
    centro->addWidget(new CircularProgressIndicator, 0, Qt::AlignCenter);
    pilha_->addWidget(carregando);

    habilitar_ = CartaoConfiguracao::opcao(QStringLiteral("Habilitar"), 16);
    // Listens to clicked, which Qt does not emit for setChecked(), so refresh() can move the
    // switch without starting a save. For a click while off, valor is true, the box goes back to
    // unchecked and habilitarChanged(true) decides.
    connect(habilitar_, &QCheckBox::clicked, this, [this](bool valor) {
        // The switch moves only through a save: until then it shows the stored state.
        habilitar_->setChecked(controller_->habilitado());
        habilitarChanged(valor);
    });
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(10);
    coluna->addWidget(habilitar_, 0, Qt::AlignLeft);
    coluna->addWidget(CartaoConfiguracao::texto(
        QStringLiteral("Você terá uma página na internet com os seus produtos e com a cara da sua loja."), 14));
    // Starts empty; refresh() fills it in and shows it once there is a sub-domain.
    subdominio_ = new SubdominioWidget(QString(), controller_->canal().catalogoOnline);
    coluna->addWidget(subdominio_);
    // A layout of their own lets the entries be replaced without touching the widgets above them.
    entradasLayout_ = new QVBoxLayout;
    entradasLayout_->setContentsMargins(0, 8, 0, 0);
    coluna->addLayout(entradasLayout_);
    auto* corpo = new QWidget;
    auto* corpoLayout = new QVBoxLayout(corpo);
    corpoLayout->setContentsMargins(0, 0, 0, 0);
    corpoLayout->addWidget(new CenterBox(conteudo, CenterBoxOptions{.behavior = BoxBehavior::card}));
    corpoLayout->addStretch();
    pilha_->addWidget(newScrollArea(corpo));
    outer->addWidget(pilha_, 1);

    // With the page as context, the connection ends with it even if the controller, which is
    // shared, lives longer.
    connect(controller_.get(), &ObservableStore::changed, this, [this] { refresh(); });
}

void CanalCatalogoPage::iniciar() {
    refresh();
    // The task is dropped here; a QCoro coroutine runs on without it, and a failed load ends up in
    // the log.
    canal_catalogo_page::registrandoFalha(carregar());
}

QCoro::Task<> CanalCatalogoPage::carregar() {
    QCoro::Task<> leitura = controller_->load();
    co_await std::move(leitura);
}

// The title is also the item's key. With mostrarFalha a failure of the action is shown in a
// dialog, otherwise it goes to the log; the action starts only when the entry is tapped.
MenuItem CanalCatalogoPage::entrada(const QString& titulo, AppIcons::Icon icone, std::optional<QString> subtitulo,
                                    std::function<QCoro::Task<>()> acao, bool mostrarFalha) {
    MenuItem item;
    item.key = titulo;
    item.title = titulo;
    item.icon = [icone] { return AppIcons::tile(icone, AppTheme::current().colors().primary); };
    if (subtitulo) item.subTitle = QStringList{*subtitulo};
    // The item can outlive the page, so the tap checks for it before running the action.
    QPointer<CanalCatalogoPage> pagina(this);
    item.onTap = [pagina, acao, mostrarFalha](QWidget*) {
        if (!pagina) return;
        if (mostrarFalha) ErrorDialog::showingFailure(QPointer<QWidget>(pagina.data()), acao());
        else canal_catalogo_page::registrandoFalha(acao());
    };
    return item;
}

void CanalCatalogoPage::refresh() {
    const CanalCatalogoController& c = *controller_;
    pilha_->setCurrentIndex(c.loading() ? 0 : 1);
    habilitar_->setChecked(c.habilitado());
    const QString& subdominio = c.configuracaoCatalogo()->subdominio();
    // Set only when it differs, so the many notifications do not reset the widget to the value it
    // already has.
    if (subdominio != subdominio_->subdominio()) subdominio_->setSubdominio(subdominio);
    subdominio_->setVisible(!subdominio.isEmpty());
    // A load notifies several times: the rows are made once it has ended, and again only when
    // what they show changed (their taps read the controller as they run).
    if (c.loading()) return;
    const QList<MenuItem> itens = entradas();
    // A text picture of the rows, compared with the last one built: "Produtos" with "1 produto
    // selecionado." differs once the count is 2, so the rows are rebuilt. Of a trailing widget
    // only its presence counts, and the icon is not part of it.
    QStringList mostrado;
    for (const MenuItem& item : itens)
        mostrado << item.title + QLatin1Char('\n') + item.subTitle.value_or(QStringList()).join(QLatin1Char('\n')) +
                        (item.trailing ? QStringLiteral("\n+") : QString());
    // The null check makes the first build happen even when the list of entries is empty.
    if (entradas_ && mostrado == mostrado_) return;
    mostrado_ = mostrado;
    // Deleted later, not at once, because a tap on one of these rows may be what led here and its
    // handler may still be running.
    if (entradas_) entradas_->deleteLater();
    entradas_ = new QWidget;
    entradas_->setObjectName(QStringLiteral("Entradas hub"));
    auto* coluna = new QVBoxLayout(entradas_);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    for (qsizetype i = 0; i < itens.size(); ++i) {
        // Lines go between entries only: three entries get two.
        if (i > 0) coluna->addWidget(canal_catalogo_page::divisor());
        auto* linha = new MenuItemWidget(itens[i], {});
        canal_catalogo_page::comSeta(linha);
        coluna->addWidget(linha);
    }
    entradasLayout_->addWidget(entradas_);
}

QCoro::Task<> CanalCatalogoPage::habilitarChanged(bool valor) {
    // Every wait below may outlast the page, so self is tested before the page is used again,
    // while c keeps the controller alive throughout.
    QPointer<CanalCatalogoPage> self(this);
    const std::shared_ptr<CanalCatalogoController> c = controller_;
    try {
        if (!c->baseCentralizadaAtivada()) {
            QCoro::Task<std::optional<bool>> dialogo = HabilitarBaseDialog::show(this, c->canal().nome);
            const std::optional<bool> ativada = co_await std::move(dialogo);
            // No value or false means the base was not activated, and nothing changes. After
            // activation the hub is only reloaded: the click is not carried on, and the switch has
            // to be pressed again.
            if (self && ativada && *ativada) {
                QCoro::Task<> leitura = c->load();
                co_await std::move(leitura);
            }
            co_return;
        }
        // Built before any question is asked, so switching on without a sub-domain throws here and
        // goes straight to the error dialog below.
        const ConfiguracaoCatalogoDto registro = c->registroParaHabilitar(valor);
        // The closed-shop question belongs to the online catalogue alone; declining it ends here
        // with nothing saved and the switch where it was.
        if (c->canal().catalogoOnline && ConfiguracaoCatalogoService::exibirMensagemLojaFechadaCatalogoOnline(registro)) {
            QCoro::Task<bool> pergunta = ConfirmLojaFechadaDialog::show(this);
            const bool confirmado = co_await std::move(pergunta);
            if (!self || !confirmado) co_return;
        }
        // Named before they are awaited: GCC 12 destroys the captures of a lambda written inside
        // the awaited call twice.
        const QString mensagem = valor ? QStringLiteral("Habilitando...") : QStringLiteral("Desabilitando...");
        // Captures copies, so the save needs nothing from the page and can finish without it.
        auto salvamento = [c, registro](LoadingDialogController&) { return c->salvar(registro); };
        QCoro::Task<ConfiguracaoCatalogoDto> salvando = LoadingDialog::inProgress(this, mensagem, std::move(salvamento));
        const ConfiguracaoCatalogoDto salvo = co_await std::move(salvando);
        // Installing the record notifies the page, and refresh() then moves the switch. If the
        // page has gone, the record is stored but the controller keeps its earlier one.
        if (self) c->aplicarSalvo(salvo);
    } catch (...) {
        // The switch needs no undoing after a failure, as it was put back to the stored state when
        // clicked.
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}
