/*
 * Chooses, feeds and starts each printed document of the application. The imprimir methods resolve
 * the printer and company data, build one document object and let its build() do the printing;
 * errors travel to the caller as exceptions. Orders and their cancellations are first offered to
 * the configured print points through porPontos(), with the main printer as the fallback when
 * there are none. impressoesAutomaticas() runs the vouchers enabled in the settings for a sale,
 * and the two temImpress... queries on sales answer beforehand whether something is due. The
 * service keeps no state of its own between calls apart from the services it was given.
 */
#include "app/modules/comprovante/services/comprovante_service.h"

#include "app/modules/comprovante/documentos/comprovante_cancelamento_pedido_atendimento.h"
#include "app/modules/comprovante/documentos/comprovante_danfe.h"
#include "app/modules/comprovante/documentos/comprovante_danfe_simplificado.h"
#include "app/modules/comprovante/documentos/comprovante_pedido_atendimento.h"
#include "app/modules/comprovante/documentos/comprovante_qr_code_pix.h"
#include "app/modules/comprovante/documentos/comprovante_teste.h"
#include "app/modules/comprovante/documentos/comprovante_cancelamento.h"
#include "app/modules/comprovante/documentos/comprovante_cancelamento_sangria_suprimento.h"
#include "app/modules/comprovante/documentos/comprovante_conferencia_de_caixa.h"
#include "app/modules/comprovante/documentos/comprovante_crediario.h"
#include "app/modules/comprovante/documentos/comprovante_cupom_troca.h"
#include "app/modules/comprovante/documentos/comprovante_fechamento_caixa.h"
#include "app/modules/comprovante/documentos/comprovante_itens_devolvidos_nao_fiscal.h"
#include "app/modules/comprovante/documentos/comprovante_mesas_abertas_paf_nfce.h"
#include "app/modules/comprovante/documentos/comprovante_numero_atendimento.h"
#include "app/modules/comprovante/documentos/comprovante_pedido_entrega.h"
#include "app/modules/comprovante/documentos/comprovante_pix.h"
#include "app/modules/comprovante/documentos/comprovante_recebimento.h"
#include "app/modules/comprovante/documentos/comprovante_sangria_suprimento.h"
#include "app/modules/comprovante/documentos/comprovante_ticket.h"
#include "app/modules/comprovante/documentos/comprovante_transacao_pos.h"
#include "app/modules/comprovante/documentos/comprovante_transferencias_entre_mesas_paf_nfce.h"
#include "app/modules/comprovante/documentos/comprovante_venda_nao_fiscal.h"
#include "app/shared/exceptions/ticket_impressao_exception.h"
#include "app/modules/configuracoes/submodules/ponto_impressao_config/exceptions/ponto_impressao_exception.h"
#include "app/shared/time/clock.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/danfe_format.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_envi_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/shared/xml_element.h"
#include "pkg_printer_plugin/exceptions/printer_exception.h"

namespace comprovante_service_impl {

// A payment never stored: no creation and no deletion time.
bool pagamentoNovo(const VendaFormaPagamentoDto& pagamento) {
    // A payment without base fields also counts as new, since it has no times to look at.
    return !pagamento.base || (pagamento.base->dataHoraCriado.isNull() && pagamento.base->dataHoraDeletado.isNull());
}

// Holds back fiscal printing of a delivery until its status is finalizado; a delivery sale without
// delivery data counts as not finished. Other kinds of sale pass at once.
bool entregaFinalizadaOuNaoEntrega(const VendaDto& venda) {
    if (venda.tipoVenda != EnumTipoVenda::delivery) return true;
    return venda.delivery && venda.delivery->status == EnumDeliveryPedidoStatus::finalizado;
}

// Being noreturn, it tells the compiler that dadosEmpresa() does not go on to dereference the
// empty optional after calling it.
[[noreturn]] void semDadosEmpresa() { throw AppException(QStringLiteral("Dados da empresa não encontrados.")); }

}  // namespace comprovante_service_impl

// modoPafNfce may be an empty function; the places that use it test it before the call and take an
// empty one as false.
ComprovanteService::ComprovanteService(std::shared_ptr<IDadosEmpresaService> dadosEmpresaService,
                                       std::shared_ptr<IImpressoraConfigService> impressoraConfigService,
                                       std::shared_ptr<IConfigComprovantesService> configComprovantesService,
                                       std::shared_ptr<IPontoImpressaoConfigService> pontoImpressaoConfigService,
                                       std::shared_ptr<IAppConfigService> appConfigService,
                                       std::function<bool()> modoPafNfce)
    : dadosEmpresaService_(std::move(dadosEmpresaService)),
      impressoraConfigService_(std::move(impressoraConfigService)),
      configComprovantesService_(std::move(configComprovantesService)),
      pontoImpressaoConfigService_(std::move(pontoImpressaoConfigService)),
      appConfigService_(std::move(appConfigService)),
      modoPafNfce_(std::move(modoPafNfce)) {}

// A configuration passed by the caller wins and the stored one is not read. With neither, it
// throws PrinterNotConfiguredException, so callers always get a usable value.
ImpressoraConfigDto ComprovanteService::impressoraConfig(const std::optional<ImpressoraConfigDto>& dada) const {
    if (dada) return *dada;
    std::optional<ImpressoraConfigDto> config = impressoraConfigService_->get();
    if (!config) throw PrinterNotConfiguredException();
    return *config;
}

// Same rule as for the printer: data passed in saves the lookup, otherwise the stored company is
// read and its absence ends the print with an exception.
DadosEmpresaDto ComprovanteService::dadosEmpresa(const std::optional<DadosEmpresaDto>& dados) const {
    if (dados) return *dados;
    std::optional<DadosEmpresaDto> lidos = dadosEmpresaService_->get();
    if (!lidos) comprovante_service_impl::semDadosEmpresa();
    return *lidos;
}

// Both a missing configuration and an unset flag mean no. Unlike impressoraConfig(), this query
// does not throw for a missing printer.
bool ComprovanteService::temImpressoraHabilitada() const {
    const std::optional<ImpressoraConfigDto> config = impressoraConfigService_->get();
    return config && config->impressoraHabilitada.value_or(false);
}

bool ComprovanteService::temPontoImpressaoConfigurado() const {
    return pontoImpressaoConfigService_->temPontoImpressaoConfigurado();
}

// Prints with the configuration given, not the stored one, so settings can be tried out before
// they are saved. The logo is always requested.
void ComprovanteService::imprimirTeste(const ImpressoraConfigDto& config) {
    ComprovanteTeste(dadosEmpresa(), config, true).build();
}

// Builds a sale in memory with a single item and prints it through the ordinary order document, so
// the test page has the layout of a real order. It goes straight to the given point, without
// porPontos() and its check for enabled points.
void ComprovanteService::imprimirTestePontoImpressao(bool logo, const PontoImpressaoConfigDto& ponto) {
    VendaDto venda;
    BaseDtoFields base;
    // Gives the made-up sale the initial base fields that a real one would carry.
    base.generateInitialFields();
    venda.base = base;
    venda.tipoVenda = EnumTipoVenda::atendimento;
    venda.numeroAtendimento = 1;
    venda.codigoDispositivo = 1;
    venda.codigoVenda = 1;
    VendaItemDto item;
    item.descricao = QStringLiteral("Produto para teste");
    item.unidade = QStringLiteral("UN");
    item.qtd = 1;
    // Ties the item to the tested point, as an item of a real order would be.
    item.idPontoImpressaoConfig = ponto.base.id;
    venda.itens = {item};
    const DadosEmpresaDto empresa = dadosEmpresa();
    ComprovantePedidoAtendimento(empresa, ponto.toImpressoraConfig(), logo, {venda, {item}, {}, ponto, false, false})
        .build();
}

// Splits items and compositions among the enabled print points and calls imprimir once for each
// point that has something. The result says whether enabled points exist, not whether anything was
// printed: with points configured but no item assigned to them it is still true, and the callers
// then leave the main printer alone.
bool ComprovanteService::porPontos(const QList<VendaItemDto>& itens, const QList<VendaItemComposicaoDto>& composicoes,
                                   const ImpressaoPorPonto& imprimir) const {
    const QList<PontoImpressaoConfigDto> pontos = pontoImpressaoConfigService_->getAllPontosImpressaoComImpressaoHabilitada();
    for (const PontoImpressaoConfigDto& ponto : pontos) {
        QList<VendaItemDto> itensDoPonto;
        // Lines belonging to a composition are left out here because they are added with their
        // composition below; taking them here too could print them twice.
        for (const VendaItemDto& item : itens)
            if (item.idVendaItemComposicao.isEmpty() && item.idPontoImpressaoConfig == ponto.base.id) itensDoPonto.append(item);
        QList<VendaItemComposicaoDto> composicoesDoPonto;
        for (const VendaItemComposicaoDto& composicao : composicoes)
            if (composicao.idPontoImpressaoConfig == ponto.base.id) composicoesDoPonto.append(composicao);
        // A point with nothing to print is skipped, so it puts out no empty order.
        if (itensDoPonto.isEmpty() && composicoesDoPonto.isEmpty()) continue;
        // A composition's lines print with it on its point, whatever point they carry.
        for (const VendaItemComposicaoDto& composicao : composicoesDoPonto) itensDoPonto.append(composicao.itens);
        // The error is rethrown together with its point, so the caller can tell which printer
        // failed. Points already served keep their printouts, and those after the failing one are
        // not tried.
        try {
            imprimir(ponto, itensDoPonto, composicoesDoPonto);
        } catch (const AppException& error) {
            throw PontoImpressaoException(error.text(), ponto);
        }
    }
    return !pontos.isEmpty();
}

// Prints a kitchen-style order for the sale: all its items, or only the new ones when
// imprimirTodosOsItens is false. Cancelled items and compositions are dropped in both cases.
void ComprovanteService::imprimirPedidoAtendimento(const VendaDto& venda, bool logo, bool imprimirTodosOsItens) {
    // Checks the full item list of the sale, before the filters for new and cancelled items are
    // applied.
    if (venda.itens.isEmpty()) throw AppException(QStringLiteral("Nenhum item encontrado para impressão."));
    const DadosEmpresaDto empresa = dadosEmpresa();
    QList<VendaItemDto> itens;
    for (const VendaItemDto& item : imprimirTodosOsItens ? venda.itens : venda.itensNovos())
        if (!item.cancelado) itens.append(item);
    QList<VendaItemComposicaoDto> composicoes;
    for (const VendaItemComposicaoDto& composicao : imprimirTodosOsItens ? venda.composicoes : venda.composicoesNovas())
        if (!composicao.cancelado) composicoes.append(composicao);
    // Without stored settings, items are neither grouped nor shown with their values.
    const std::optional<ConfigComprovantesDto> settings = configComprovantesService_->get();
    const bool agrupar = settings && settings->habilitadoAgrupamentoDosItens;
    const bool valores = settings && settings->habilitadoExibirValoresItens;
    // Jobs for print points always ask for the logo; the logo parameter counts only for the main
    // printer below.
    const bool porPonto = porPontos(itens, composicoes, [&](const auto& ponto, const auto& doPonto, const auto& compDoPonto) {
        ComprovantePedidoAtendimento(empresa, ponto.toImpressoraConfig(), true,
                                     {venda, doPonto, compDoPonto, ponto, agrupar, valores})
            .build();
    });
    // The main printer is a fallback for installations without enabled points. Its configuration
    // is read only after this line, so printing at points works without a main printer.
    if (porPonto) return;
    ComprovantePedidoAtendimento(empresa, impressoraConfig(), logo, {venda, itens, composicoes, std::nullopt, agrupar, valores})
        .build();
}

// Follows the same route as the order itself, so that a cancellation comes out at the point where
// the item was assigned. The caller passes what was cancelled; the sale serves as context for the
// document.
void ComprovanteService::imprimirCancelamentoPedidoAtendimento(const VendaDto& venda, bool logo,
                                                               const QList<VendaItemComposicaoDto>& composicoesCanceladas,
                                                               const QList<VendaItemDto>& itensCancelados) {
    // Nothing cancelled is no error here: the method returns before it asks for company data or a
    // printer.
    if (composicoesCanceladas.isEmpty() && itensCancelados.isEmpty()) return;
    const DadosEmpresaDto empresa = dadosEmpresa();
    const bool porPonto =
        porPontos(itensCancelados, composicoesCanceladas, [&](const auto& ponto, const auto& doPonto, const auto& compDoPonto) {
            ComprovanteCancelamentoPedidoAtendimento(empresa, ponto.toImpressoraConfig(), true,
                                                     {venda, doPonto, compDoPonto, ponto})
                .build();
        });
    if (porPonto) return;
    ComprovanteCancelamentoPedidoAtendimento(empresa, impressoraConfig(), logo,
                                             {venda, itensCancelados, composicoesCanceladas, std::nullopt})
        .build();
}

// Prints the DANFE of a fiscal note from the XML stored in its authorisation. The data is checked
// first, and then one of three forms is chosen: two copies for tpEmis "9", the simplified DANFE
// for models other than NFCe, and a single DANFE for an NFCe.
void ComprovanteService::imprimirDANFE(const NotaFiscalDto& nota, bool logo, std::optional<int> numeroAtendimento,
                                       const QString& observacao, const std::optional<DadosEmpresaDto>& dadosDados,
                                       const std::optional<ImpressoraConfigDto>& impressoraDada) {
    const ImpressoraConfigDto impressora = impressoraConfig(impressoraDada);
    const DadosEmpresaDto empresa = dadosEmpresa(dadosDados);
    const std::optional<AppConfigDto> appConfig = appConfigService_->get();
    if (!appConfig) throw AppException(QStringLiteral("Configurações do aplicativo não encontradas."));
    // The printout is drawn from the NF-e inside the sent XML, so a note without it, or without
    // its infNFe, cannot be printed. The test must precede the uses of first() and infNFe below.
    const std::optional<EnviNFe> enviado = nota.autorizacao.getEnviNFe();
    if (!enviado || enviado->nfe.isEmpty() || !enviado->nfe.first().infNFe)
        throw AppException(QStringLiteral("XML da nota fiscal não encontrado."));
    const NFe& nfe = enviado->nfe.first();
    // The message of the note is passed on only for companies in the state of MS; elsewhere the
    // document receives a null string.
    const bool ms = empresa.endereco.cidade && empresa.endereco.cidade->siglaEstado == QLatin1String("MS");
    const QString mensagem = ms ? nota.xMsg : QString();
    const QString protocolo = nota.autorizacao.protocolo ? QString::number(*nota.autorizacao.protocolo) : QString();
    // An absent attendance number stays absent instead of turning into 0, which the document could
    // take for a real number.
    const std::optional<QString> atendimento =
        numeroAtendimento ? std::optional<QString>(QString::number(*numeroAtendimento)) : std::nullopt;
    const QString obs = observacao.isNull() ? QStringLiteral("") : observacao;

    // This form is dated with the emission time of the note and returns before the returned XML is
    // read. The loop prints the copy with viaConsumidor true first and the other one second, each
    // as a job of its own.
    if (nfe.infNFe->ide.tpEmis == QLatin1String("9")) {
        for (const bool viaConsumidor : {true, false}) {
            ComprovanteDANFE(empresa, impressora, logo,
                             {nfe, protocolo, nota.dataHoraEmissao, appConfig->fonteNcm, viaConsumidor, mensagem, obs, atendimento})
                .build();
        }
        return;
    }
    RetEnviNFe retorno;
    // Without a returned XML, retorno stays as constructed and the lines below work on its empty
    // fields.
    if (!nota.autorizacao.xmlRetornado.isEmpty()) retorno.parse(XmlElement::fromXml(nota.autorizacao.xmlRetornado));
    // The receipt time of the note's own protocol is preferred; the time of the whole batch is
    // used when the answer holds no protocol.
    const QString dhRecbto = retorno.protNFe ? retorno.protNFe->infProt.dhRecbto : retorno.dhRecbto;
    const QDateTime autorizacao = DanfeFormat::dataLocal(dhRecbto, Clock::current().now());
    // Every model except NFCe ends here, so the last branch can rely on having an NFCe.
    if (nota.modelo != EnumModelo::NFCe) {
        ComprovanteDANFESimplificado(empresa, impressora, {nfe, protocolo, autorizacao, mensagem, obs, atendimento}).build();
        return;
    }
    ComprovanteDANFE(empresa, impressora, logo,
                     {nfe, protocolo, autorizacao, appConfig->fonteNcm, false, mensagem, obs, atendimento})
        .build();
}

void ComprovanteService::imprimirQrCodePix(const QString& payload, int total, int indice, const QString& valor, bool logo,
                                           double sizeQrCode) {
    // Resolved in a statement of its own because C++ leaves the order of evaluating arguments
    // open. This way a missing printer is always reported before missing company data. The other
    // methods below keep the same order.
    const ImpressoraConfigDto impressora = impressoraConfig();
    ComprovanteQrCodePix(dadosEmpresa(), impressora, logo, {payload, total, indice, valor, sizeQrCode}).build();
}

// Tells whether impressoesAutomaticas() would have something to print, without printing. Its
// conditions mirror the ones used there, so a change to one of the two methods usually needs the
// same change in the other. Here emitiraNotaFiscal stands for the fiscal note, which may not have
// been issued yet.
bool ComprovanteService::temImpressoesAutomaticas(EnumModelo modelo, const std::optional<NfeConfigDto>& nfeConfig,
                                                  bool emitiraNotaFiscal, const VendaDto& venda,
                                                  const VendaDto& vendaInicial) const {
    using namespace comprovante_service_impl;
    // This flag is part of each alternative below, so a disabled or missing main printer makes the
    // whole answer false.
    const bool p = temImpressoraHabilitada();
    const bool f = !venda.dataHoraFinalizada.isNull();
    // Missing settings are replaced by a default-constructed configuration, here and in the other
    // automatic printing methods.
    const ConfigComprovantesDto c = configComprovantesService_->get().value_or(ConfigComprovantesDto());
    // NFC-e counts as off when there is no configuration or when the flag is unset.
    const bool semNfce = !nfeConfig || !nfeConfig->nfcHabilitada.value_or(false);
    const QList<VendaFormaPagamentoDto> pagamentos = venda.pagamento.formasPagamento();
    const QList<VendaFormaPagamentoDto> iniciais = vendaInicial.pagamento.formasPagamento();
    const auto algum = [](const QList<VendaFormaPagamentoDto>& lista, const auto& condicao) {
        return std::any_of(lista.cbegin(), lista.cend(), condicao);
    };
    // The first six alternatives also need a finished sale. The last four, for receipts, returns,
    // Pix and POS transactions, do not, because those vouchers may be due while the sale is still
    // open. The Pix and POS tests look at the payments of vendaInicial.
    return (f && p && c.habilitadoVenda && !emitiraNotaFiscal && venda.possuiConteudoParaComprovante() &&
            venda.tipoVenda != EnumTipoVenda::delivery && semNfce) ||
           (f && p && c.habilitadoDanfeSimplificadoNFe && emitiraNotaFiscal && modelo == EnumModelo::NFe &&
            entregaFinalizadaOuNaoEntrega(venda)) ||
           (f && p && c.habilitadoNFCe && emitiraNotaFiscal && modelo == EnumModelo::NFCe &&
            entregaFinalizadaOuNaoEntrega(venda)) ||
           (f && p && c.habilitadoCarnePagamento &&
            algum(pagamentos, [](const auto& pg) { return pg.formaPagamento == EnumFormaPagamento::crediario; })) ||
           (f && p && c.habilitadoNumeroAtendimento && venda.numeroAtendimento) || (f && p && c.habilitadoTicket) ||
           (p && c.habilitadoRecebimento && venda.tipoVenda != EnumTipoVenda::atendimento &&
            !venda.recebimentosPagamentos.isEmpty()) ||
           (p && c.habilitadoDevolucao && venda.tipoVenda != EnumTipoVenda::atendimento && !venda.itensDevolvidos.isEmpty()) ||
           (p && c.habilitadoPix &&
            algum(iniciais, [](const auto& pg) { return pg.temFormaPagamentoPix() && pagamentoNovo(pg); })) ||
           (p && c.habilitadoTransacaoPOS && algum(iniciais, [](const auto& pg) { return pg.transacaoNovaOrdemPagamento(); }));
}

// Tells whether saving this sale should print an order automatically. It needs the setting, a
// printer or enabled point, and a suitable kind and state of sale.
bool ComprovanteService::temImpressaoAutomaticaDoPedidoParaRealizar(const VendaDto& venda) const {
    const ConfigComprovantesDto c = configComprovantesService_->get().value_or(ConfigComprovantesDto());
    if (!c.habilitadoPedidoAtendimento) return false;
    const QList<PontoImpressaoConfigDto> pontos = pontoImpressaoConfigService_->getAllPontosImpressaoComImpressaoHabilitada();
    // One enabled point is enough, even when the main printer is switched off.
    const bool q = temImpressoraHabilitada() || !pontos.isEmpty();
    QStringList idsPontos;
    for (const PontoImpressaoConfigDto& ponto : pontos) idsPontos.append(ponto.base.id);
    bool temItens = false;
    // Without points, each new item that is not cancelled counts. With points, it must be assigned
    // to an enabled one, in line with the selection in porPontos(). Lines of a composition are
    // left to the composition.
    for (const VendaItemDto& item : venda.itensNovos())
        if (!item.cancelado && item.idVendaItemComposicao.isEmpty() &&
            (pontos.isEmpty() || idsPontos.contains(item.idPontoImpressaoConfig)))
            temItens = true;
    for (const VendaItemComposicaoDto& composicao : venda.composicoesNovas())
        if (!composicao.cancelado && (pontos.isEmpty() || !composicao.idPontoImpressaoConfig.isEmpty())) temItens = true;
    const bool deliveryAbertoOuEmPreparo =
        venda.delivery && (venda.delivery->status == EnumDeliveryPedidoStatus::aberto ||
                           venda.delivery->status == EnumDeliveryPedidoStatus::emPreparo);
    // An atendimento sale qualifies as long as finalizacaoAtendimentos is not set, a delivery only
    // while aberto or emPreparo. Past those stages the order is no longer printed automatically.
    if ((venda.tipoVenda == EnumTipoVenda::atendimento && !venda.finalizacaoAtendimentos) ||
        (venda.tipoVenda == EnumTipoVenda::delivery && deliveryAbertoOuEmPreparo))
        return q && temItens;
    // For autoatendimento the printer alone decides; temItens is not consulted.
    if (venda.tipoVenda == EnumTipoVenda::autoatendimento) return q;
    return false;
}

// The fiscal note is optional and only adds its line to the receipt. Company and printer may be
// passed in, which lets a run of several vouchers reuse what it has already read.
void ComprovanteService::imprimirVendaNaoFiscal(const VendaDto& venda, const std::optional<NotaFiscalDto>& nota, bool logo,
                                                const std::optional<DadosEmpresaDto>& dadosDados,
                                                const std::optional<ImpressoraConfigDto>& impressoraDada) {
    const ImpressoraConfigDto impressora = impressoraConfig(impressoraDada);
    ComprovanteVendaNaoFiscal(dadosEmpresa(dadosDados), impressora, logo, venda, nota).build();
}

void ComprovanteService::imprimirConferencia(const VendaDto& venda, const std::optional<NotaFiscalDto>& nota, bool logo,
                                             const QString& observacaoConferencia) {
    // Refuses other kinds of sale before the printer or the company is looked up.
    if (venda.tipoVenda != EnumTipoVenda::delivery && venda.tipoVenda != EnumTipoVenda::atendimento)
        throw AppException(QStringLiteral("A venda deve ser do tipo \"Delivery\" ou \"Atendimento\"."));
    const ImpressoraConfigDto impressora = impressoraConfig();
    // The mode is asked for at each print and not stored, so a change takes effect on the next
    // document.
    ComprovanteConferencia(dadosEmpresa(), impressora, logo,
                           {venda, nota, observacaoConferencia, modoPafNfce_ && modoPafNfce_()})
        .build();
}

// Stricter than the conferência above: only delivery sales are accepted. The observation is passed
// as a null string.
void ComprovanteService::imprimirPedidoEntrega(const VendaDto& venda, const std::optional<NotaFiscalDto>& nota, bool logo) {
    if (venda.tipoVenda != EnumTipoVenda::delivery)
        throw AppException(QStringLiteral("A venda deve ser do tipo \"Delivery\"."));
    const ImpressoraConfigDto impressora = impressoraConfig();
    ComprovantePedidoEntrega(dadosEmpresa(), impressora, logo, {venda, nota, QString(), modoPafNfce_ && modoPafNfce_()})
        .build();
}

// Prints the cancellation first and then, if a Pix payment that is not deleted remains, the Pix
// voucher too. If the first print throws, the second is not tried.
void ComprovanteService::imprimirCancelamento(const VendaDto& venda, const std::optional<NotaFiscalDto>& nota, bool logo) {
    const ImpressoraConfigDto impressora = impressoraConfig();
    ComprovanteCancelamento(dadosEmpresa(), impressora, logo, venda, nota).build();
    const QList<VendaFormaPagamentoDto> pagamentos = venda.pagamento.formasPagamento();
    const bool pix = std::any_of(pagamentos.cbegin(), pagamentos.cend(), [](const VendaFormaPagamentoDto& pagamento) {
        return pagamento.temFormaPagamentoPix() && !(pagamento.base && pagamento.base->isDeleted());
    });
    // The complete payment list is handed over, not just the Pix payments that met the test.
    if (pix) imprimirComprovantePix(venda, pagamentos, logo);
}

void ComprovanteService::imprimirItensDevolvidos(const VendaDto& venda, bool logo,
                                                 const std::optional<DadosEmpresaDto>& dadosDados,
                                                 const std::optional<ImpressoraConfigDto>& impressoraDada) {
    const ImpressoraConfigDto impressora = impressoraConfig(impressoraDada);
    ComprovanteItensDevolvidosNaoFiscal(dadosEmpresa(dadosDados), impressora, logo, venda).build();
}

void ComprovanteService::imprimirNumeroAtendimento(const VendaDto& venda, bool logo,
                                                   const std::optional<DadosEmpresaDto>& dadosDados,
                                                   const std::optional<ImpressoraConfigDto>& impressoraDada) {
    // Checked before the printer is looked up, so this error comes first. Automatic printing tests
    // the number itself and does not run into it.
    if (!venda.numeroAtendimento) throw AppException(QStringLiteral("A venda precisa ter número de atendimento."));
    const ImpressoraConfigDto impressora = impressoraConfig(impressoraDada);
    ComprovanteNumeroAtendimento(dadosEmpresa(dadosDados), impressora, logo, venda).build();
}

// Prints the tickets of a sale in two passes: one document for each single item, then one for all
// compositions together. Printer and company are resolved once and shared by all of them.
void ComprovanteService::imprimirTicket(const VendaDto& venda, bool logo, const std::optional<DadosEmpresaDto>& dadosDados,
                                        const std::optional<ImpressoraConfigDto>& impressoraDada) {
    const ImpressoraConfigDto impressora = impressoraConfig(impressoraDada);
    const DadosEmpresaDto empresa = dadosEmpresa(dadosDados);
    // Device 7 and sale 42 give "007.42". Without a device the first part is 000, and without a
    // sale code nothing follows the dot.
    const QString codigo = QStringLiteral("%1").arg(venda.codigoDispositivo.value_or(0), 3, 10, QLatin1Char('0')) +
                           u'.' + (venda.codigoVenda ? QString::number(*venda.codigoVenda) : QString());
    // Components of a composition get no ticket of their own, since the composition's ticket below
    // covers them.
    for (const VendaItemDto& item : venda.itens)
        if (!item.cancelado && item.idVendaItemComposicao.isEmpty())
            ComprovanteTicket(empresa, impressora, logo, item, codigo).build();
    // Has no item because buildMultissabor() takes its content from the compositions. With none
    // left after the cancelled ones are removed, it prints nothing.
    ComprovanteTicket(empresa, impressora, logo, std::nullopt, venda.codigoVendaDisplay())
        .buildMultissabor(venda.composicoesNaoCanceladas());
}

void ComprovanteService::imprimirRecebimento(const VendaDto& venda, bool logo,
                                             const std::optional<DadosEmpresaDto>& dadosDados,
                                             const std::optional<ImpressoraConfigDto>& impressoraDada) {
    const ImpressoraConfigDto impressora = impressoraConfig(impressoraDada);
    ComprovanteRecebimento(dadosEmpresa(dadosDados), impressora, logo, venda).build();
}

// The instalments come from the caller as a separate list; they are not read from the sale.
void ComprovanteService::imprimirCrediario(const VendaDto& venda, const QList<ContaPagarReceberDto>& parcelas, bool logo,
                                           const std::optional<DadosEmpresaDto>& dadosDados,
                                           const std::optional<ImpressoraConfigDto>& impressoraDada) {
    const ImpressoraConfigDto impressora = impressoraConfig(impressoraDada);
    ComprovanteCrediario(dadosEmpresa(dadosDados), impressora, logo, venda, parcelas).build();
}

// Which payments appear is up to the caller: automatic printing passes only new Pix payments, the
// cancellation passes the full list of the sale.
void ComprovanteService::imprimirComprovantePix(const VendaDto& venda, const QList<VendaFormaPagamentoDto>& pagamentos,
                                                bool logo, const std::optional<DadosEmpresaDto>& dadosDados,
                                                const std::optional<ImpressoraConfigDto>& impressoraDada) {
    const ImpressoraConfigDto impressora = impressoraConfig(impressoraDada);
    ComprovantePix(dadosEmpresa(dadosDados), impressora, logo, venda, pagamentos).build();
}

// Handles a single payment, so a sale with several POS transactions needs one call for each. The
// document throws if the payment has no transaction.
void ComprovanteService::imprimirComprovanteTransacaoPOS(const VendaFormaPagamentoDto& pagamento, bool logo) {
    const ImpressoraConfigDto impressora = impressoraConfig();
    ComprovanteTransacaoPOS(dadosEmpresa(), impressora, logo, pagamento).build();
}

// Each voucher is a separate document, and a failure leaves the remaining ones unprinted. An empty
// list prints nothing but still requires a printer and company data.
void ComprovanteService::imprimirCuponsTroca(const VendaDto& venda, const QList<CupomTrocaDto>& cupons, bool logo) {
    const ImpressoraConfigDto impressora = impressoraConfig();
    const DadosEmpresaDto empresa = dadosEmpresa();
    for (const CupomTrocaDto& cupom : cupons) ComprovanteCupomTroca(empresa, impressora, logo, venda, cupom).build();
}

void ComprovanteService::imprimirMesasAbertasPAFNFCe(
    const QList<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto>& mesasAbertas, bool logo) {
    const ImpressoraConfigDto impressora = impressoraConfig();
    ComprovanteMesasAbertasPAFNFCe(dadosEmpresa(), impressora, logo, mesasAbertas).build();
}

void ComprovanteService::imprimirTransferenciasEntreMesasPAFNFCe(
    const QList<RegistroTransferenciasEntreMesasPAFNFCeDto>& transferencias, bool logo) {
    const ImpressoraConfigDto impressora = impressoraConfig();
    ComprovanteTransferenciasEntreMesasPAFNFCe(dadosEmpresa(), impressora, logo, transferencias).build();
}

// The observation is optional and reaches the document as given, so absent and empty remain
// distinct.
void ComprovanteService::imprimirSangriaSuprimento(const std::optional<QString>& observacao, bool logo, double valor) {
    const ImpressoraConfigDto impressora = impressoraConfig();
    ComprovanteSangriaSuprimento(dadosEmpresa(), impressora, logo, valor, observacao).build();
}

void ComprovanteService::imprimirCancelamentoSangriaSuprimento(const QString& motivoExclusao, bool logo, double valor) {
    const ImpressoraConfigDto impressora = impressoraConfig();
    ComprovanteCancelamentoSangriaSuprimento(dadosEmpresa(), impressora, logo, valor, motivoExclusao).build();
}

void ComprovanteService::imprimirFechamentoCaixa(const FechamentoCaixaDto& fechamentoCaixa, const QString& nomeDispositivo,
                                                 bool logo) {
    const ImpressoraConfigDto impressora = impressoraConfig();
    ComprovanteFechamentoCaixa(dadosEmpresa(), impressora, logo, fechamentoCaixa, nomeDispositivo).build();
}

// Covers one payment method of the cash closing per call, whereas imprimirFechamentoCaixa() passes
// on the closing without choosing a method.
void ComprovanteService::imprimirConferenciaDeCaixa(const FechamentoCaixaDto& fechamentoCaixa,
                                                    EnumFormaPagamento formaPagamento, const QString& nomeDispositivo,
                                                    bool logo) {
    const ImpressoraConfigDto impressora = impressoraConfig();
    ComprovanteConferenciaDeCaixa(dadosEmpresa(), impressora, logo, fechamentoCaixa, nomeDispositivo, formaPagamento)
        .build();
}

// Prints the enabled vouchers of a sale in a fixed order: fiscal note or plain receipt, crediário,
// attendance number, tickets, receipts, returns, Pix and POS transactions. An exception ends the
// run, so what came before stays printed and what follows is skipped. venda supplies the content,
// vendaInicial the payments that are tested for being new.
void ComprovanteService::impressoesAutomaticas(const std::optional<NfeConfigDto>& nfeConfig,
                                               const std::optional<NotaFiscalDto>& nota,
                                               const QList<ContaPagarReceberDto>& contas, const VendaDto& venda,
                                               const VendaDto& vendaInicial) {
    using namespace comprovante_service_impl;
    // A missing printer is told by the first print that runs, not before.
    const std::optional<ImpressoraConfigDto> impressora = impressoraConfigService_->get();
    // Read once for the run, and required even if no voucher turns out to be due.
    const DadosEmpresaDto empresa = dadosEmpresa();
    const ConfigComprovantesDto c = configComprovantesService_->get().value_or(ConfigComprovantesDto());
    const bool logo = c.habilitadoLogoEmpresa;
    const bool semNfce = !nfeConfig || !nfeConfig->nfcHabilitada.value_or(false);
    // Delays the missing printer error until a print really needs the main printer, so a sale with
    // nothing to print passes without one.
    const auto principal = [&impressora]() -> ImpressoraConfigDto {
        if (!impressora) throw PrinterNotConfiguredException();
        return *impressora;
    };

    // Vouchers inside this block belong to a finished sale; those after it also print for an open
    // one.
    if (!venda.dataHoraFinalizada.isNull()) {
        // A sale linked to a fiscal note must come with that very note loaded. Otherwise the run
        // stops, before a DANFE of another sale could be printed.
        if (!venda.idNotaFiscal.isEmpty()) {
            if (!nota) throw AppException(QStringLiteral("Nota fiscal não carregada."));
            if (!nota->base || nota->base->id != venda.idNotaFiscal)
                throw AppException(QStringLiteral("Nota fiscal carregada não é a mesma da venda."));
            if ((c.habilitadoDanfeSimplificadoNFe && nota->modelo == EnumModelo::NFe) ||
                (c.habilitadoNFCe && nota->modelo == EnumModelo::NFCe)) {
                if (entregaFinalizadaOuNaoEntrega(venda)) {
                    std::optional<int> atendimento = venda.numeroAtendimento;
                    // A kiosk sale without attendance number shows its sale code in that place on
                    // the DANFE.
                    if (!atendimento && venda.tipoVenda == EnumTipoVenda::autoatendimento) atendimento = venda.codigoVenda;
                    imprimirDANFE(*nota, logo, atendimento, venda.observacao, empresa, principal());
                }
                // The extra copy without fiscal value does not depend on the delivery being
                // finished: a delivery still under way gets its conferência here, though its DANFE
                // is held back. Both calls resolve company and printer again by themselves.
                if (nfeConfig && nfeConfig->imprimirComprovanteNaoFiscal.value_or(false) &&
                    venda.possuiConteudoParaComprovante()) {
                    if (venda.tipoVenda == EnumTipoVenda::delivery)
                        imprimirConferencia(venda, nota, logo, c.observacaoConferencia);
                    else
                        imprimirVendaNaoFiscal(venda, nota, logo);
                }
            }
        } else if (venda.tipoVenda != EnumTipoVenda::delivery && c.habilitadoVenda &&
                   venda.possuiConteudoParaComprovante() && semNfce) {
            // The plain receipt is for sales without a fiscal note and only while NFC-e is off.
            // Deliveries are left out.
            imprimirVendaNaoFiscal(venda, std::nullopt, logo, empresa, principal());
        }
        if (c.habilitadoCarnePagamento && !contas.isEmpty()) imprimirCrediario(venda, contas, logo, empresa, principal());
        // A kiosk sale without attendance number has nothing to show on this voucher.
        if (c.habilitadoNumeroAtendimento && venda.numeroAtendimento)
            imprimirNumeroAtendimento(venda, logo, empresa, principal());
        if (c.habilitadoTicket) {
            // An error while printing tickets is rethrown under its own type with the same text,
            // so the caller can tell it from a failure of the other vouchers.
            try {
                imprimirTicket(venda, logo, empresa, principal());
            } catch (const AppException& error) {
                throw TicketImpressaoException(error.text());
            }
        }
    }
    if (c.habilitadoRecebimento && venda.tipoVenda != EnumTipoVenda::atendimento && !venda.recebimentosPagamentos.isEmpty())
        imprimirRecebimento(venda, logo, empresa, principal());
    if (c.habilitadoDevolucao && venda.tipoVenda != EnumTipoVenda::atendimento && !venda.itensDevolvidos.isEmpty())
        imprimirItensDevolvidos(venda, logo, empresa, principal());
    const QList<VendaFormaPagamentoDto> iniciais = vendaInicial.pagamento.formasPagamento();
    // Only payments not stored yet get a Pix voucher, so saving a sale again does not repeat the
    // earlier ones. All new ones share a single document.
    if (c.habilitadoPix) {
        QList<VendaFormaPagamentoDto> novos;
        for (const VendaFormaPagamentoDto& pagamento : iniciais)
            if (pagamento.temFormaPagamentoPix() && pagamentoNovo(pagamento)) novos.append(pagamento);
        if (!novos.isEmpty()) imprimirComprovantePix(venda, novos, logo, empresa, principal());
    }
    // Each new POS transaction gets a voucher of its own, and each call looks up printer and
    // company again.
    if (c.habilitadoTransacaoPOS)
        for (const VendaFormaPagamentoDto& pagamento : iniciais)
            if (pagamento.transacaoNovaOrdemPagamento()) imprimirComprovanteTransacaoPOS(pagamento, logo);
}
