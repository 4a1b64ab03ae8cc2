#include "app/modules/pdv/components/pdv_pagamento_dialogos.h"

#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/pdv/components/calcular_troco_dialog.h"
#include "app/modules/pdv/components/cancelar_pagamentos_dialog.h"
#include "app/modules/pdv/components/credito_ou_debito_dialog.h"
#include "app/modules/pdv/components/informar_dados_pos_dialog.h"
#include "app/modules/pdv/components/informar_valor_forma_pagamento_dialog.h"
#include "app/shared/components/dialogs/confirm_dialog.h"

QCoro::Task<bool> PdvPagamentoDialogos::informarDadosPos(QList<std::shared_ptr<InstituicaoFinanceiraStore>> instituicoes,
                                                         std::optional<NfeConfigDto> nfeConfig,
                                                         std::shared_ptr<VendaFormaPagamentoStore> pagamento) {
    QCoro::Task<bool> dialogo = InformarDadosPosDialog::show(contexto_, std::move(instituicoes), std::move(nfeConfig),
                                                             std::move(pagamento));
    co_return co_await std::move(dialogo);
}

QCoro::Task<std::optional<double>> PdvPagamentoDialogos::informarValor(double faltaPagar, double valorInicial,
                                                                       bool valoresRapidos) {
    QCoro::Task<std::optional<double>> dialogo =
        InformarValorFormaPagamentoDialog::show(contexto_, faltaPagar, valorInicial, valoresRapidos);
    co_return co_await std::move(dialogo);
}

QCoro::Task<std::optional<double>> PdvPagamentoDialogos::calcularTroco(double valor) {
    QCoro::Task<std::optional<double>> dialogo = CalcularTrocoDialog::show(contexto_, valor);
    co_return co_await std::move(dialogo);
}

QCoro::Task<std::optional<EnumFormaPagamento>> PdvPagamentoDialogos::tipoCartao(QList<EnumFormaPagamento> formas) {
    QCoro::Task<std::optional<EnumFormaPagamento>> dialogo = CreditoOuDebitoDialog::show(contexto_, std::move(formas));
    co_return co_await std::move(dialogo);
}

QCoro::Task<bool> PdvPagamentoDialogos::cancelarPagamentos(std::optional<QString> texto, bool notaPix) {
    QCoro::Task<bool> dialogo = CancelarPagamentosDialog::show(contexto_, std::move(texto), notaPix);
    co_return co_await std::move(dialogo);
}

QCoro::Task<bool> PdvPagamentoDialogos::confirmar(QString titulo, QString texto, QString botaoConfirmar) {
    ConfirmDialogOptions o;
    o.textConfirmButton = std::move(botaoConfirmar);
    o.textCancelButton = QStringLiteral("Cancelar");
    o.width = 360;
    QCoro::Task<bool> dialogo = ConfirmDialog::confirm(contexto_, std::move(titulo), std::move(texto), o);
    co_return co_await std::move(dialogo);
}

QCoro::Task<bool> PdvPagamentoDialogos::autorizarRemocaoPagamento(QString mensagem, QString textoPermissao) {
    SolicitacaoPermissaoAdmin pedido;
    pedido.context = contexto_;
    pedido.mensagem = std::move(mensagem);
    pedido.textoPermissao = std::move(textoPermissao);
    pedido.tipo = EnumTipoAutenticacao::cancelamentoFormaPagamento;
    QCoro::Task<std::optional<OperadorDto>> autorizacao = SolicitarPermissaoAdminDialog::show(pedido);
    co_return (co_await std::move(autorizacao)).has_value();
}
