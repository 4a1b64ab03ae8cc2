/*
 * Answers questions about a sale record from its stored fields: which lines count, how the sale is
 * labelled, whether it can be finished or printed, and what cash changes hands at the door.
 * Nothing is cached or modified, so each call reflects the fields as they are then. The filters
 * feed the yes-or-no checks, and the change due is derived from the cash handed over, so a new
 * rule in a lower step reaches the ones built on it.
 */
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

#include "app/shared/dtos/base_centralizada_state.h"
#include "app/modules/pdv/submodules/venda/utils/agrupar_itens.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

// A line with just a deletion time counts as stored, so it is not reported as new.
bool naoSalvo(const BaseDtoFields& base) { return !base.dataHoraCriado.isValid() && !base.dataHoraDeletado.isValid(); }

QString textoOuNull(const std::optional<int>& value) {
    return value ? QString::number(*value) : QStringLiteral("null");
}

// The caller supplies the word for a tab, which is all that differs between the two titles. The
// table is tested before the tab, so a session holding both ids is titled by its table.
QString tituloDaVenda(const VendaDto& venda, const QString& comanda) {
    if (venda.tipoVenda == EnumTipoVenda::atendimento && venda.atendimento) {
        const VendaAtendimentoDto& a = *venda.atendimento;
        if (!a.idMesa.isNull()) return QStringLiteral("Mesa ") + a.identificador;
        if (a.idComanda.isNull()) return QStringLiteral("Atendimento ") + a.identificador;
        return comanda + a.identificador;
    }
    return EnumTipoVendaHelper::descricao(venda.tipoVenda.value_or(EnumTipoVenda::negociacao));
}

}  // namespace

// Returns copies: changing a returned line leaves the sale's own line as it was.
QList<VendaItemDto> VendaDto::itensNaoCancelados() const {
    QList<VendaItemDto> result;
    for (const VendaItemDto& item : itens)
        if (!item.cancelado) result.append(item);
    return result;
}

QList<VendaItemComposicaoDto> VendaDto::composicoesNaoCanceladas() const {
    QList<VendaItemComposicaoDto> result;
    for (const VendaItemComposicaoDto& composicao : composicoes)
        if (!composicao.cancelado) result.append(composicao);
    return result;
}

QList<VendaItemDto> VendaDto::itensNovos() const {
    QList<VendaItemDto> result;
    for (const VendaItemDto& item : itens)
        if (naoSalvo(item.base)) result.append(item);
    return result;
}

QList<VendaItemComposicaoDto> VendaDto::composicoesNovas() const {
    QList<VendaItemComposicaoDto> result;
    for (const VendaItemComposicaoDto& composicao : composicoes)
        if (naoSalvo(composicao.base)) result.append(composicao);
    return result;
}

QString VendaDto::codigoVendaDisplay() const {
    // Padding only widens: 12 and 5 give "012.5", 1234 keeps its four digits, and a missing device
    // code stays "null" because that is already longer than three characters.
    return textoOuNull(codigoDispositivo).rightJustified(3, u'0') + u'.' + textoOuNull(codigoVenda);
}

QString VendaDto::tituloVendaDisplay() const { return tituloDaVenda(*this, QStringLiteral("Comanda ")); }

QString VendaDto::tituloVendaPAFDisplay() const { return tituloDaVenda(*this, QStringLiteral("Conta de Cliente ")); }

QList<VendaTaxaServicoDto> VendaDto::taxasServicoSelecionadas() const {
    QList<VendaTaxaServicoDto> result;
    for (const VendaTaxaServicoDto& taxa : taxasServico)
        if (taxa.selecionada) result.append(taxa);
    return result;
}

bool VendaDto::podeSerFinalizada() const {
    return !itensNaoCancelados().isEmpty() || !composicoesNaoCanceladas().isEmpty() ||
           !recebimentosPagamentos.isEmpty() || !itensDevolvidos.isEmpty() || !taxasServicoSelecionadas().isEmpty();
}

// Cancelled lines are passed along too, so their treatment is up to the grouping code.
QList<VendaItemDto> VendaDto::itensAgrupados() const { return AgruparItens::agruparItensVenda(itens); }

bool VendaDto::possuiConteudoParaComprovante() const {
    if (!itensNaoCancelados().isEmpty()) return true;
    for (const VendaTaxaServicoDto& taxa : taxasServicoSelecionadas())
        if (taxa.tipo == EnumTipoTaxaServico::valor) return true;
    return false;
}

QString VendaDto::tipoVendaDisplay() const {
    if (tipoVenda == EnumTipoVenda::delivery) return isIFood() ? QStringLiteral("(iFood)") : QStringLiteral("(delivery)");
    if (tipoVenda != EnumTipoVenda::atendimento) return QString();
    const QString identificador = atendimento ? atendimento->identificador : QString();
    // An exact text match: a session carrying this identifier gets an empty label, so the text
    // here must stay equal to the one stored in the session.
    if (identificador == QStringLiteral("Finalização de atendimentos")) return QString();
    QString tipo;
    if (atendimento) {
        if (!atendimento->idComanda.isNull()) tipo = QStringLiteral("comanda");
        else if (!atendimento->idMesa.isNull()) tipo = QStringLiteral("mesa");
        else tipo = QStringLiteral("avulso");
    }
    // Without a session both parts are empty and the result is "( )", which the tests expect.
    return u'(' + tipo + u' ' + identificador + u')';
}

bool VendaDto::isEntregaEndereco() const {
    return tipoVenda == EnumTipoVenda::delivery && delivery &&
           delivery->tipoEntrega == EnumDeliveryTipoEntrega::entregaNoEndereco && cliente &&
           !cliente->cpfCliente.trimmed().isEmpty();
}

double VendaDto::dinheiroNaEntrega() const {
    const std::optional<VendaDeliveryPagamento> entrega = delivery ? delivery->pagamento : std::nullopt;
    if (!entrega || entrega->formaPagamentoEntrega.value_or(EnumDeliveryFormaPagamentoEntrega::dinheiro) !=
                        EnumDeliveryFormaPagamentoEntrega::dinheiro)
        return 0;
    // Compared in whole cents so that binary rounding of the doubles cannot tip an exact match: a
    // total of 47.50 is 4750, and a change-for amount of 50 is 5000, which covers it.
    const qint64 total = DoubleExtension::toCents(valorTotal);
    const bool cobre = total > 0 && DoubleExtension::toCents(entrega->troco) >= total;
    return cobre && !(pagamento.valorTotalPago() > 0) ? entrega->troco : 0;
}

double VendaDto::trocoNaEntrega() const {
    const double dinheiro = dinheiroNaEntrega();
    // Subtracts cents and divides once at the end: 5000 - 4750 = 250 gives 2.50. Cash equal to the
    // total gives 0 here as well.
    return dinheiro > 0 ? static_cast<double>(DoubleExtension::toCents(dinheiro) - DoubleExtension::toCents(valorTotal)) / 100
                        : 0;
}

bool VendaDto::criadoPeloProprioDispositivo() const { return idDispositivo == BaseCentralizadaState::idDispositivo(); }
