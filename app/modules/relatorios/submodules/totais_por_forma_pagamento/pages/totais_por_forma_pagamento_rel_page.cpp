/*
 * Lets the user pick a period and device, runs the filtering and lists one row per payment method
 * with the total below. Input flows from the two filter controllers through filtrar into the
 * controller, whose changed signal brings everything back through atualizar, which rebuilds the
 * rows from scratch. Clicking a row opens its operations with the arguments of the filtering that
 * was listed. The filters open by themselves on the first show.
 */
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/pages/totais_por_forma_pagamento_rel_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/components/dispositivo_busca/dispositivo_busca_widget.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/pdv/components/listagem_filtrada/listagem_filtrada_widget.h"
#include "app/modules/pdv/submodules/fechamento_caixa/components/total_por_forma_pagamento_list_tile.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "app/shared/router/modular.h"

TotaisPorFormaPagamentoRelPage::TotaisPorFormaPagamentoRelPage(
    std::shared_ptr<TotaisPorFormaPagamentoRelController> controller, AppController* app,
    std::shared_ptr<DispositivoClienteService> dispositivos, AbrirRota abrirRota, QWidget* parent)
    : QWidget(parent),
      controller_(std::move(controller)),
      app_(app),
      dispositivos_(std::move(dispositivos)),
      abrirRota_(std::move(abrirRota)) {
    // Without a given opener, routes go through the global router; passing one lets a caller
    // receive the route and its arguments instead.
    if (!abrirRota_)
        abrirRota_ = [](const QString& rota, const QVariantMap& dados) { return Modular::instance().pushNamed(rota, dados); };
    setObjectName(QStringLiteral("TotaisPorFormaPagamentoRelPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#TotaisPorFormaPagamentoRelPage { background: %1; }").arg(AppTheme::background().name()));

    periodo_ = new FiltroPeriodoController(this);
    // The callbacks may run after the application controller is gone or without a device service,
    // so they fall back to false and to an empty list.
    dispositivoBusca_ = new DispositivoBuscaWidgetController(
        [a = QPointer<AppController>(app_)] { return a && a->baseCentralizada().ativada(); },
        [d = dispositivos_] { return d ? d->getAll() : QList<DispositivoClienteDto>(); }, {}, this);

    // The order matters: index 0 is shown before any filtering and index 1 once one has ended, as
    // atualizar selects them by number.
    vazio_ = new QStackedWidget;
    vazio_->addWidget(NenhumRegistroWidget::semFiltragem());
    vazio_->addWidget(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum registro encontrado.")));

    auto* grupos = new QWidget;
    grupos->setObjectName(QStringLiteral("Lista TotaisPorFormaPagamento"));
    auto* coluna = new QVBoxLayout(grupos);
    coluna->setContentsMargins(16, 12, 16, 100);
    auto* cabecalho = new QHBoxLayout;
    for (const auto& [texto, alinhamento] : {std::pair{QStringLiteral("Forma de pagamento"), Qt::AlignLeft},
                                             std::pair{QStringLiteral("Total"), Qt::AlignRight}}) {
        auto* rotulo = new QLabel(texto);
        rotulo->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 700;"));
        cabecalho->addWidget(rotulo, 1, alinhamento);
    }
    coluna->addLayout(cabecalho);
    // The rows have a layout of their own, so atualizar can empty it without touching the heading
    // above or the stretch below.
    linhas_ = new QVBoxLayout;
    linhas_->setSpacing(0);
    coluna->addLayout(linhas_);
    // Takes up the spare height, keeping a few rows at the top instead of spread over the area.
    coluna->addStretch(1);

    pdf_ = new QToolButton;
    pdf_->setObjectName(QStringLiteral("BtnExportarPdf"));
    pdf_->setToolTip(QStringLiteral("Exportar para PDF"));
    pdf_->setIcon(AppIcons::download(24, AppTheme::current().colors().fontInPrimary));
    pdf_->setIconSize(QSize(24, 24));
    // The radius of 24 below is half of this size, which makes the button round; change them
    // together.
    pdf_->setFixedSize(48, 48);
    pdf_->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: none; border-radius: 24px; }")
                            .arg(AppTheme::current().colors().primary.name()));
    connect(pdf_, &QToolButton::clicked, this, [this] { exportarParaPdf(); });

    ListagemFiltradaWidget::Opcoes opcoes;
    opcoes.titulo = QStringLiteral("Totais por forma de pagamento");
    opcoes.vazio = vazio_;
    opcoes.corpo = newScrollArea(grupos);
    opcoes.legendaTotal = QStringLiteral("Total");
    opcoes.chaveTotal = QStringLiteral("TotalFormasPagamento");
    opcoes.exportacao = {pdf_};
    opcoes.filtros = {new FiltroPeriodoWidget(periodo_), new DispositivoBuscaWidget(dispositivoBusca_)};
    // Applying reads the filter controllers and not the widgets; the returned task is dropped and
    // runs on by itself.
    opcoes.aplicarFiltros = [this] { filtrar(); };
    listagem_ = new ListagemFiltradaWidget(std::move(opcoes));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(listagem_);
    // Connected only once listagem_, linhas_, vazio_ and pdf_ exist, since atualizar uses all
    // four; the call below draws the state before any filtering.
    connect(controller_.get(), &TotaisPorFormaPagamentoRelController::changed, this, &TotaisPorFormaPagamentoRelPage::atualizar);
    atualizar();
}

void TotaisPorFormaPagamentoRelPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A page can be shown many times, for instance on return from another one; only the first time
    // sets today's period and opens the filters, so later shows keep the user's choice.
    if (iniciado_) return;
    iniciado_ = true;
    periodo_->setHoje();
    // Deferred until control returns to the event loop, after this show event is done. With
    // listagem_ as context, the call is cancelled if the list is destroyed first.
    QTimer::singleShot(0, listagem_, [l = listagem_] { l->abrirFiltros(); });
}

void TotaisPorFormaPagamentoRelPage::atualizar() {
    const TotaisPorFormaPagamentoRelController& c = *controller_;
    // takeAt hands over the layout item, and deleting that does not delete its widget, so both are
    // released. deleteLater keeps a row alive until the event loop runs again, in case one of its
    // own events is still being handled.
    while (QLayoutItem* item = linhas_->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    QPointer<TotaisPorFormaPagamentoRelPage> self(this);
    for (const TotalPorFormaPagamentoRelDto& grupo : c.totaisPorFormaPagamento()) {
        // The group is captured by value, because a later filtering replaces the controller's list
        // while this row may still exist. The period and device are read at the click, from the
        // last filtering that succeeded.
        auto abrir = [self, grupo] {
            if (!self) return;
            self->abrirRota_(QStringLiteral("./totais_por_forma_pagamento_operacoes"),
                             self->controller_->argumentosOperacoes(grupo));
        };
        auto* linha = TotalPorFormaPagamentoListTile::daForma(grupo.formaPagamento, grupo.valorTotal(),
                                                              grupo.operacoesEmDinheiroSomadas(),
                                                              grupo.operacoesCartaoCreditoSomadas(), abrir, false);
        linha->setObjectName(QStringLiteral("FormaPagamento ") + EnumFormaPagamentoExtension::descricao(grupo.formaPagamento));
        linhas_->addWidget(linha);
    }
    // filtrado also turns true after a failed filtering, so an empty list then reads as nothing
    // found rather than not yet filtered.
    vazio_->setCurrentIndex(c.filtrado() ? 1 : 0);
    // One busy state covers both waits; when both are on, the report's message wins.
    listagem_->mostrar(c.loading() || c.loadingReport(),
                       c.loadingReport() ? QStringLiteral("Gerando relatório") : QStringLiteral("Carregando"),
                       c.totaisPorFormaPagamento().isEmpty());
    listagem_->setTotal(c.valorTotal(), false, false);
    // With no groups listed there is nothing to export, so the button is hidden, as it is before
    // the first filtering.
    pdf_->setVisible(!c.totaisPorFormaPagamento().isEmpty());
}

QCoro::Task<> TotaisPorFormaPagamentoRelPage::filtrar() {
    // Held by the coroutine itself, so the controller outlives the page if that is closed during
    // the query.
    auto c = controller_;
    // An unset start or end becomes an invalid QDateTime, which the controller takes as open. The
    // filters are read once here, so changing them during the query does not affect it.
    co_await ErrorDialog::showingFailure(this, c->filtrar(periodo_->dataHoraInicial().value_or(QDateTime()),
                                                          periodo_->fimDaConsulta().value_or(QDateTime()),
                                                          dispositivoBusca_->dispositivo()));
}

QCoro::Task<> TotaisPorFormaPagamentoRelPage::exportarParaPdf() {
    // Keeps the controller alive until the file is written and handed over, even when the page is
    // gone by then.
    auto c = controller_;
    co_await ErrorDialog::showingFailure(this, c->exportarParaPdf());
}
