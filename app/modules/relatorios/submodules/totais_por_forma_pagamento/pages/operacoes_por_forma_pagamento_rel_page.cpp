/*
 * Shows one payment method's lines and total, and exports them through the controller. The
 * constructor first hands the group and the filtering's values to the controller, then fills the
 * list from what the controller holds, so screen and report share one source. Rows and total are
 * set once; later changes of the controller only refresh the loading and empty states.
 */
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/pages/operacoes_por_forma_pagamento_rel_page.h"

#include <QListView>
#include <QPointer>
#include <QVBoxLayout>

#include "app/modules/pdv/components/listagem_filtrada/listagem_filtrada_widget.h"
#include "app/modules/pdv/submodules/fechamento_caixa/components/operacao_forma_pagamento_delegate.h"
#include "app/modules/relatorios/components/exportar_button_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/exceptions/app_exception.h"

OperacoesPorFormaPagamentoRelPage::OperacoesPorFormaPagamentoRelPage(
    std::shared_ptr<OperacoesPorFormaPagamentoRelController> controller,
    TotalPorFormaPagamentoRelDto totalPorFormaPagamento, QDateTime dataHoraInicial, QDateTime dataHoraFinal,
    QString dispositivo, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("OperacoesPorFormaPagamentoRelPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("#OperacoesPorFormaPagamentoRelPage { background: %1; }").arg(AppTheme::background().name()));
    // Must run before anything below, as the title, rows and total are read back from the
    // controller.
    controller_->init(std::move(dataHoraInicial), std::move(dataHoraFinal), std::move(dispositivo),
                      std::move(totalPorFormaPagamento));
    const TotalPorFormaPagamentoRelDto& grupo = controller_->totalPorFormaPagamento();

    // The callbacks drop the returned task; QCoro tasks start at once and go on running without
    // being awaited.
    exportar_ = new ExportarButtonWidget([this] { exportar(true); }, [this] { exportar(false); });
    ListagemFiltradaWidget::Opcoes opcoes;
    opcoes.titulo = EnumFormaPagamentoExtension::descricao(grupo.formaPagamento);
    opcoes.vazio = new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty,
                                            QStringLiteral("Nenhuma operação realizada com a forma de pagamento selecionada."));
    opcoes.chaveLista = QStringLiteral("Lista Operacoes");
    opcoes.cabecalho = {QStringLiteral("Operação"), QStringLiteral("Valor")};
    opcoes.legendaTotal = QStringLiteral("Total");
    opcoes.chaveTotal = QStringLiteral("TotalOperacoes");
    opcoes.exportacao = {exportar_};
    listagem_ = new ListagemFiltradaWidget(std::move(opcoes));
    // Neither setModel nor setItemDelegate takes ownership, so both objects get the list as parent
    // and are deleted with it.
    auto* model = new OperacoesFormaPagamentoModel(listagem_->lista());
    model->setOperacoes(grupo.operacoes);
    listagem_->lista()->setModel(model);
    listagem_->lista()->setItemDelegate(new OperacaoFormaPagamentoDelegate(listagem_->lista()));
    listagem_->setTotal(grupo.valorTotal(), false, false);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(listagem_);
    connect(controller_.get(), &OperacoesPorFormaPagamentoRelController::changed, this,
            &OperacoesPorFormaPagamentoRelPage::atualizar);
    // init ran before the signal was connected, so the first state is drawn by hand.
    atualizar();
}

// Builds the page without a parent, leaving its ownership to the caller. Optional arguments that
// are absent become invalid dates and an empty device name.
OperacoesPorFormaPagamentoRelPage* OperacoesPorFormaPagamentoRelPage::daRota(
    std::shared_ptr<OperacoesPorFormaPagamentoRelController> controller, const QVariantMap& argumentos) {
    const QVariant grupo = argumentos.value(QStringLiteral("totalPorFormaPagamento"));
    // A missing key gives an invalid QVariant, whose type differs as well, so one comparison
    // refuses both an absent group and one of the wrong type. Without it, value() would quietly
    // return a default, empty cash group.
    if (grupo.metaType() != QMetaType::fromType<TotalPorFormaPagamentoRelDto>())
        throw AppException(QStringLiteral("Forma de pagamento não informada."));
    return new OperacoesPorFormaPagamentoRelPage(std::move(controller), grupo.value<TotalPorFormaPagamentoRelDto>(),
                                                 argumentos.value(QStringLiteral("dataHoraInicial")).toDateTime(),
                                                 argumentos.value(QStringLiteral("dataHoraFinal")).toDateTime(),
                                                 argumentos.value(QStringLiteral("dispositivo")).toString());
}

void OperacoesPorFormaPagamentoRelPage::atualizar() {
    const OperacoesPorFormaPagamentoRelController& c = *controller_;
    // The empty state depends on the handed-over lines alone, so it stays the same for the life of
    // the page.
    listagem_->mostrar(c.loadingReport(), QStringLiteral("Gerando relatório"), c.totalPorFormaPagamento().operacoes.isEmpty());
}

QCoro::Task<> OperacoesPorFormaPagamentoRelPage::exportar(bool pdf) {
    // The coroutine's own shared pointer keeps the controller alive while the export is awaited,
    // even if the page is destroyed first.
    auto c = controller_;
    // Named before it is awaited: GCC 12 runs both arms of a conditional written inside the
    // awaited expression, and would export twice.
    QCoro::Task<> exportacao = pdf ? c->exportarParaPdf() : c->exportarParaCsv(exportar_);
    co_await ErrorDialog::showingFailure(this, std::move(exportacao));
}
