/*
 * Lays out the home screen's module buttons in a grid and opens the module tapped. itens() decides
 * which buttons exist from the operator, the delivery count and two cached settings; rebuild()
 * replaces the cells with that list, and place() positions them for the current width. Modules
 * open through tap(), which drops a second tap that comes too soon and shows errors in a dialog.
 * Once an opened screen closes, recarregar() reads the settings again and rebuilds the grid,
 * provided the widget still exists.
 */
#include "app/modules/dashboard/components/grid_modulos.h"

#include <QPointer>
#include <QResizeEvent>
#include <algorithm>

#include "app/app_controller.h"
#include "app/modules/administrativo/config_mesas_comandas/services/i_config_mesas_comandas_service.h"
#include "app/modules/administrativo/config_autoatendimento/services/i_config_autoatendimento_service.h"
#include "app/modules/administrativo/config_conta_digital/services/i_conta_digital_config_service.h"
#include "app/modules/dashboard/components/modulo_item_widget.h"
#include "app/modules/pdv/submodules/autoatendimento/components/autoatendimento_necessario_criar_usuario_dialog.h"
#include "app/modules/pdv/submodules/autoatendimento/components/autoatendimento_necessario_forma_pagamento_dialog.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/info_dialog.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "app/shared/time/clock.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/windows/taps_held.h"

namespace grid_modulos {

// Longer than the two taps of an impatient operator, shorter than a second thought.
constexpr int kToquesRetidosMs = 400;

}  // namespace grid_modulos

GridModulos::GridModulos(AppController& app, std::shared_ptr<IConfigMesasComandasService> mesasComandas,
                         Autoatendimento autoatendimento, QWidget* parent)
    : QWidget(parent), app_(app), mesasComandas_(std::move(mesasComandas)), autoatendimento_(std::move(autoatendimento)) {
    setObjectName(QStringLiteral("GridModulos"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The operator and the delivery count are read from the app inside itens(), so rebuilding is
    // enough here and no setting is read again.
    connect(&app_, &AppController::operadorChanged, this, &GridModulos::rebuild);
    connect(&app_, &AppController::quantidadeDeliveriesAguardandoChanged, this, &GridModulos::rebuild);
    // A tables-and-tabs setting saved while the grid shows (downloaded by the sync, most of all)
    // shows at once, not only once an area opened from here closes.
    // The home screen's load reads it again each time: a button is drawn again only when what it
    // shows changed, so a tap never lands on a button that was just replaced.
    connect(&app_, &AppController::configMesasComandasChanged, this, [this] {
        // Reduces the setting to what the button shows: nothing when it is absent or disabled,
        // otherwise the service type. Going from disabled tables to disabled tabs compares equal
        // and redraws nothing, while going from enabled tables to enabled tabs rebuilds.
        const auto botao = [](const std::optional<ConfigMesasComandasDto>& c) {
            return c && c->habilitado ? std::optional<EnumTipoAtendimentoConfig>(c->tipoAtendimento) : std::nullopt;
        };
        const bool mudou = botao(configMesasComandas_) != botao(app_.configMesasComandas());
        // Stored even when the button looks the same, so the cache follows the app's other fields
        // too. It has to come after the comparison, which needs the old value.
        configMesasComandas_ = app_.configMesasComandas();
        if (mudou) rebuild();
    });
    recarregar();
}

void GridModulos::recarregar() {
    // Cleared before the read, so a failure leaves no setting, and no button, rather than an
    // outdated one.
    configMesasComandas_.reset();
    try {
        if (mesasComandas_) configMesasComandas_ = mesasComandas_->get();
    } catch (const std::exception& e) {
        // The home screen stays usable; its tables-and-tabs button waits for readable settings.
        Logger::saveLogFile(QStringLiteral("Erro ao carregar a configuração de mesas e comandas:\n") + QString::fromUtf8(e.what()));
    }
    carregarConfigAutoatendimento();
    rebuild();
}

// Returns false only when the read threw. A null service counts as a success and leaves the
// setting empty, which itens() treats as disabled.
bool GridModulos::carregarConfigAutoatendimento() {
    configAutoatendimento_.reset();
    try {
        if (autoatendimento_.configAutoatendimentoService)
            configAutoatendimento_ = autoatendimento_.configAutoatendimentoService->get();
    } catch (const std::exception& e) {
        Logger::saveLogFile(QStringLiteral("Erro ao carregar a configuração do autoatendimento:\n") + QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// Builds the full list in display order, inserts the optional modules and filters by operator
// last, so the insert positions do not depend on who is logged in. The method is const but its
// buttons call non-const methods, hence the const_casts. The callbacks capture this and must not
// outlive the grid.
QList<ModuloItem> GridModulos::itens() const {
    using F = EnumFuncaoOperador;
    const auto abrindo = [this](const char* modulo) {
        // Copied into a QString that the callback owns, since it runs long after this call
        // returns.
        const QString nome = QString::fromLatin1(modulo);
        return [this, nome] { const_cast<GridModulos*>(this)->abrir(nome); };
    };
    QList<ModuloItem> todos{
        {AppIcons::shoppingBag, QStringLiteral("Caixa"), QStringLiteral("BtnCaixa"), {F::admin, F::gerente, F::caixa},
         [this] { const_cast<GridModulos*>(this)->abrirCaixa(); }, std::nullopt},
        {AppIcons::scooter, QStringLiteral("Delivery"), QStringLiteral("BtnDelivery"), {F::admin, F::gerente, F::caixa},
         abrindo("delivery"), app_.quantidadeDeliveriesAguardando()},
        {AppIcons::inventory, QStringLiteral("Estoque"), QStringLiteral("BtnEstoque"), {F::admin, F::gerente},
         abrindo("estoque"), std::nullopt},
        {AppIcons::blocks, QStringLiteral("Produtos"), QStringLiteral("BtnProdutos"), {F::admin, F::gerente},
         abrindo("produto"), std::nullopt},
        {AppIcons::people, QStringLiteral("Clientes"), QStringLiteral("BtnClientes"),
         {F::admin, F::gerente, F::caixa, F::atendente}, abrindo("cliente"), std::nullopt},
        {AppIcons::barChart, QStringLiteral("Relatórios"), QStringLiteral("BtnRelatorios"), {F::admin, F::gerente},
         abrindo("relatorios"), std::nullopt},
        {AppIcons::settings, QStringLiteral("Config"), QStringLiteral("BtnConfig"), {F::admin}, abrindo("configuracoes"),
         std::nullopt},
    };
    if (configMesasComandas_ && configMesasComandas_->habilitado) {
        const bool mesas = configMesasComandas_->tipoAtendimento == EnumTipoAtendimentoConfig::mesas;
        // Index 1 is right after Caixa, which pushes Delivery from 1 to 2.
        todos.insert(1, ModuloItem{mesas ? AppIcons::table : AppIcons::receipt,
                                   mesas ? QStringLiteral("Mesas") : QStringLiteral("Comandas"),
                                   QStringLiteral("BtnMesasComandas"),
                                   {F::admin, F::gerente, F::caixa, F::atendente},
                                   abrindo("mesas_comandas"),
                                   std::nullopt});
    }
    if (configAutoatendimento_ && configAutoatendimento_->habilitado) {
            // Delivery is looked up by key because its index depends on the insert above: the new
            // button goes to 2 without the tables button and to 3 with it. If the key were not
            // found, the search would stop at size() and the insert at size() + 1 would be out of
            // range, so BtnDelivery has to stay in the list.
            qsizetype posicao = 0;
        while (posicao < todos.size() && todos[posicao].key != QStringLiteral("BtnDelivery")) ++posicao;
        todos.insert(posicao + 1, ModuloItem{AppIcons::kiosk, QStringLiteral("Autoatendimento"),
                                             QStringLiteral("BtnAutoatendimento"),
                                             {F::admin, F::gerente, F::caixa, F::atendente},
                                             [this] { const_cast<GridModulos*>(this)->abrirAutoatendimento(); },
                                             std::nullopt});
    }
    QList<ModuloItem> permitidos;
    for (const ModuloItem& item : todos) {
        if (item.can(app_.operador())) permitidos << item;
    }
    return permitidos;
}

void GridModulos::rebuild() {
    // Deletes the cells at once; the list is emptied right after so that no layout pass meets a
    // dangling pointer.
    qDeleteAll(cells_);
    cells_.clear();
    for (const ModuloItem& item : itens()) {
        auto* cell = new ModuloItemWidget(item, this);
        // A child created after its parent is already on screen stays hidden until it is shown.
        cell->show();
        cells_ << cell;
    }
    updateGeometry();
    // Placed directly as well, because new cells in a grid whose size does not change bring no
    // resize event.
    place();
}

// Whole cells only: a width of three and a half cells gives 3. A width under one cell still gives
// 1, which keeps the divisions by this number valid.
int GridModulos::cellsPerRow(int width) { return std::max(1, width / ModuloItemWidget::kCellWidth); }

int GridModulos::spacing(int width) {
    const int cells = cellsPerRow(width);
    // A row holding one cell has no space to share out.
    if (cells < 2) return 0;
    // Shares the leftover width among the gaps between cells, so the outer cells touch the edges.
    // If a cell were 100 wide, a width of 350 would hold 3 with gaps of 50 / 2 = 25. Integer
    // division rounds down, so a row does not exceed the width.
    return (width - ModuloItemWidget::kCellWidth * cells) / (cells - 1);
}

int GridModulos::heightForWidth(int width) const {
    if (cells_.isEmpty()) return 0;
    const int perRow = cellsPerRow(width);
    // Rounds up: 7 cells at 3 per row give (7 + 2) / 3 = 3 rows. Those rows have two spacings
    // between them, hence rows - 1 below.
    const int rows = static_cast<int>((cells_.size() + perRow - 1) / perRow);
    int cellHeight = 0;
    for (const ModuloItemWidget* cell : cells_) cellHeight = std::max(cellHeight, cell->sizeHint().height());
    return rows * cellHeight + (rows - 1) * kRowSpacing;
}

QSize GridModulos::sizeHint() const {
    // Asks for all cells side by side in one row; an empty grid still asks for one cell's width,
    // with no height.
    const int width = ModuloItemWidget::kCellWidth * static_cast<int>(std::max<qsizetype>(1, cells_.size()));
    return {width, heightForWidth(width)};
}

// One cell wide is enough, because the cells wrap into more rows as the grid narrows.
QSize GridModulos::minimumSizeHint() const { return {ModuloItemWidget::kCellWidth, 0}; }

void GridModulos::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void GridModulos::place() {
    const int perRow = cellsPerRow(width());
    const int gap = spacing(width());
    int cellHeight = 0;
    // The tallest cell sets the height of every row, as in heightForWidth(); the two have to agree
    // or the last row would be cut off.
    for (const ModuloItemWidget* cell : cells_) cellHeight = std::max(cellHeight, cell->sizeHint().height());
    for (qsizetype i = 0; i < cells_.size(); ++i) {
        const int row = static_cast<int>(i / perRow);
        const int column = static_cast<int>(i % perRow);
        // An incomplete last row keeps the same gap, so its cells line up with the columns above.
        cells_[i]->setGeometry(column * (ModuloItemWidget::kCellWidth + gap), row * (cellHeight + kRowSpacing),
                               ModuloItemWidget::kCellWidth, cellHeight);
    }
}

void GridModulos::tap(const std::function<void()>& open) {
    // A second tap of an impatient operator would open the area twice. A clock set back
    // (a negative gap) does not hold the buttons.
    const QDateTime now = Clock::current().now();
    const qint64 since = lastTap_.isValid() ? lastTap_.msecsTo(now) : -1;
    // Measured from the last accepted tap, since a dropped one does not update lastTap_: with a
    // tap accepted at 0 ms, one at 399 is dropped and one at 400 opens. The first tap gives -1 and
    // passes.
    if (since >= 0 && since < grid_modulos::kToquesRetidosMs) return;
    // Recorded before opening, so a tap whose opening fails starts the wait as well.
    lastTap_ = now;
    TapsHeld::until(this, now.addMSecs(grid_modulos::kToquesRetidosMs));
    try {
        open();
    } catch (...) {
        ErrorDialog::show(this, std::current_exception());
    }
}

void GridModulos::abrir(const QString& modulo) {
    // The task returned is not kept: a QCoro task starts at once and runs on to its end by itself.
    tap([this, modulo] { recarregarAoFechar(Modular::instance().pushNamed(route().module(modulo).to())); });
}

QCoro::Task<> GridModulos::recarregarAoFechar(RouteResult aberta) {
    // The grid may be destroyed while the opened screen is up, so the code after the wait reaches
    // it only through this guarded pointer.
    QPointer<GridModulos> self(this);
    co_await aberta;
    if (self) self->recarregar();
}

void GridModulos::abrirCaixa() {
    // Leaves before tap(), so an ignored click does not start the wait.
    if (app_.autoatendimentoAtivo()) return;
    tap([this] {
        const int dias = app_.verificarContingencia();
        // 29 days of offline contingency still open the register; from 30 on the operator gets the
        // message instead.
        if (dias < 30) {
            recarregarAoFechar(Modular::instance().pushNamed(route().module(QStringLiteral("pdv")).to()));
            return;
        }
        InfoDialog::ok(this,
                       QStringLiteral("A emissão da NFC-e está em contingência offline a %1 dias.\n"
                                      "Para utilizar o Caixa desabilite a contingência offline.")
                           .arg(dias),
                       QStringLiteral("Contingência offline"));
    });
}

// True when neither means of payment is set: no integrated payment id in the self-service setting
// and no Pix enabled for it in the digital account. An id found first settles the answer without
// reading the account.
bool GridModulos::semFormaPagamentoAutoatendimento() const {
    if (configAutoatendimento_ && !configAutoatendimento_->idConfigPagamentoIntegradoPos.isEmpty()) return false;
    const std::optional<ContaDigitalConfigDto> conta =
        autoatendimento_.contaDigitalConfigService ? autoatendimento_.contaDigitalConfigService->get() : std::nullopt;
    return !(conta && conta->pixHabilitadoAutoatendimento());
}

// Checks the contingency, the operator and the payment means in that order, each able to stop the
// opening. Every wait on a dialog may outlive the grid, so self is tested before any member is
// used again.
QCoro::Task<> GridModulos::abrirAutoatendimento() {
    QPointer<GridModulos> self(this);
    try {
        const int dias = app_.verificarContingencia();
        if (dias >= 30) {
            InfoDialog::ok(this,
                           QStringLiteral("A emissão da NFC-e está em contingência offline a %1 dias.\n"
                                          "Para utilizar o Autoatendimento desabilite a contingência offline.")
                               .arg(dias),
                           QStringLiteral("Contingência offline"));
            co_return;
        }
        if (!app_.operador()) {
            QCoro::Task<std::optional<bool>> cadastro = AutoatendimentoNecessarioCriarUsuarioDialog::show(this, app_);
            const std::optional<bool> cadastrou = co_await std::move(cadastro);
            // A dialog closed without an answer counts as a refusal.
            if (!self || !cadastrou.value_or(false)) co_return;
        }
        // Read afresh rather than taken from the last reload, so the payment check uses the
        // current setting.
        carregarConfigAutoatendimento();
        if (semFormaPagamentoAutoatendimento()) {
            QCoro::Task<> configuracao = AutoatendimentoNecessarioFormaPagamentoDialog::show(this);
            co_await std::move(configuracao);
            if (!self) co_return;
            carregarConfigAutoatendimento();
            // The setting was read again after the dialog, so everything is checked once more: the
            // opening goes on only if self-service is enabled and now has a means of payment.
            if (!configAutoatendimento_ || !configAutoatendimento_->habilitado || semFormaPagamentoAutoatendimento()) co_return;
        }
        tap([this] {
            recarregarAoFechar(Modular::instance().pushNamed(
                route().module(QStringLiteral("pdv")).to(),
                {{QStringLiteral("tipoVenda"), static_cast<int>(EnumTipoVenda::autoatendimento)}}));
        });
    } catch (...) {
        // An error may arrive after the grid is gone, and then there is no parent to show it on.
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}
