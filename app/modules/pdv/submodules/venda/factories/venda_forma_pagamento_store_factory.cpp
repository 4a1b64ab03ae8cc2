/*
 * Rebuilds a sale payment's store from its record by filling a Campos value field by field and
 * moving it into a shared store. The nested card transaction, if there is one, goes through its
 * own factory.
 */
#include "app/modules/pdv/submodules/venda/factories/venda_forma_pagamento_store_factory.h"

#include "app/modules/pdv/submodules/venda/factories/venda_forma_pagamento_transacao_store_factory.h"
#include "pkg_utils/exceptions/app_exception.h"

std::shared_ptr<VendaFormaPagamentoStore> VendaFormaPagamentoStoreFactory::fromDto(const VendaFormaPagamentoDto& dto) {
    // Checked before anything is built, because the method is dereferenced without a test further
    // down.
    if (!dto.formaPagamento) throw AppException(QStringLiteral("Pagamento da venda sem forma de pagamento."));
    VendaFormaPagamentoStore::Campos c;
    c.base = BaseStoreFields();
    // The base fields have to be created first, as the call here writes through them.
    c.base->fromBaseDtoFields(dto.base);
    c.idVenda = dto.idVenda;
    c.idDispositivo = dto.idDispositivo;
    c.fechadoEmCaixa = dto.fechadoEmCaixa;
    c.formaPagamento = *dto.formaPagamento;
    c.pagamentoCanceladoPeloUsuario = dto.pagamentoCanceladoPeloUsuario;
    c.bandeiraCartao = dto.bandeiraCartao;
    c.nomeInstituicaoFinanceira = dto.nomeInstituicaoFinanceira;
    c.cnpjInstituicaoFinanceira = dto.cnpjInstituicaoFinanceira;
    c.valor = dto.valor;
    c.valorDevolucao = dto.valorDevolucao;
    c.valorRecebimento = dto.valorRecebimento;
    c.valorVenda = dto.valorVenda;
    c.modificado = false;
    c.vencimento = dto.vencimento;
    // Without a transaction in the record, the field keeps its default.
    if (dto.transacao) c.transacao = VendaFormaPagamentoTransacaoStoreFactory::fromdto(*dto.transacao);
    c.serialOrdemPagamentoAplicativo = dto.serialOrdemPagamentoAplicativo;
    c.nomeOrdemPagamentoAplicativo = dto.nomeOrdemPagamentoAplicativo;
    return std::make_shared<VendaFormaPagamentoStore>(std::move(c));
}
