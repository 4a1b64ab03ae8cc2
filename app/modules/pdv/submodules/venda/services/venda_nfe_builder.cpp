/*
 * Turns one sale into a complete NFe object, for either an NFC-e or an NF-e, ready to be signed
 * and sent. montarNFe reads the configuration, company, certificate and numbering, refuses what
 * cannot be issued, and builds the identification and the recipient. It then calls montarItens,
 * which adds the lines, and montarFechamento, which adds payments, totals, transport and notes.
 * The three steps share one Montagem, a scratch record for a single build, so their order matters:
 * the lines read the recipient, and the closing sums the values the lines left behind. Helpers in
 * the unnamed namespaces map tax codes to their groups, and those that depend on codes alone are
 * cached in the Montagem.
 */
#include "app/modules/pdv/submodules/venda/services/venda_nfe_builder.h"

#include <QRandomGenerator>

#include "app/modules/administrativo/fiscal/dtos/configuracao_fiscal_cfop_dto.h"
#include "app/modules/administrativo/nfe_config/utils/nfe_config_helper.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/exc_dados_empresa_invalido.h"
#include "app/modules/nota_fiscal/utils/nfe_empresa_emitente.h"
#include "app/modules/pdv/submodules/venda/exceptions/cliente_venda_nota_fiscal_exception.h"
#include "app/modules/pdv/submodules/venda/utils/agrupar_itens.h"
#include "app/modules/produto/exceptions/produto_tributacao_exception.h"
#include "app/shared/time/clock.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins_aliq.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins_nt.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins_outr.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins_qtde.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn102.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn500.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn900.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_aliq.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_nt.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_outr.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_qtde.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/ide/ref_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/utils/gtin_utils.h"
#include "pkg_utils/utils/uf.h"

namespace {

const QString kCscAusente = QStringLiteral(
    "A NFC-e não foi emitida: o CSC não está configurado ou não pôde ser lido nesta instalação. "
    "Digite o Id CSC e o CSC em Configurações > Nota fiscal e emita novamente.");

// Replaces the description of a line, never the recipient's name, which has its own homologation
// text in montarNFe.
const QString kNfeHomologacao = QStringLiteral("NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");

// Amounts are doubles, so sums and products are rounded back to two decimals here before they are
// written or compared.
double nfeCentavos(double valor) { return DoubleExtension::toRound(valor, 2); }

// Turns a zero or negative amount into an absent one, so the optional freight, discount and
// other-charges fields of a line are left unset rather than set to 0.
std::optional<double> nfeSePositivo(double valor) { return valor > 0 ? std::optional<double>(valor) : std::nullopt; }

// Documents may be stored with or without punctuation. Both sides of a comparison, and any test on
// the number of digits, have to go through here first.
QString nfeSemMascara(const QString& documento) { return StringExtension::removerMaskCpfCnpj(documento); }

}  // namespace
// What a build collects as it goes: the inputs read once, the lines and their values.
struct VendaNFeBuilder::Montagem {
    // The sale is held by reference, so it must outlive the Montagem; the referenced invoice is
    // moved in and owned.
    Montagem(const VendaDto& v, EnumModelo mod, bool off, std::optional<NotaFiscalDto> ref)
        : venda(v), modelo(mod), offline(off), referenciada(std::move(ref)) {}

    const VendaDto& venda;
    EnumModelo modelo;
    bool offline;
    std::optional<NotaFiscalDto> referenciada;
    NfeConfigDto config;
    DadosEmpresaDto empresa;
    QString uf;
    // Company-wide tax defaults, used where a product has no setting of its own. It may be empty,
    // so each use tests it first.
    std::optional<ConfiguracaoFiscalDto> padrao;
    NFeWebServiceConfigurationDto endpoint;
    Certificate certificado;
    // Filled only for iFood sales. Even then it can stay empty, which leaves the intermediary out
    // of the document.
    std::optional<ConfiguracaoIFoodDto> ifood;
    // True when customer receipts are part of this document. It adds a line in montarItens, raises
    // totalDocumento, and makes the payments include their valorRecebimento; the three have to
    // agree or payments and total drift apart.
    bool recebimentosRS = false;
    // What the document is worth, fixed before the lines are built. It decides the ten-thousand
    // limit for the recipient and is written as vNF.
    double totalDocumento = 0;
    std::optional<Dest> dest;
    QList<Det> det;
    QList<VendaFormaPagamentoDto> pagamentos;
    // The written values of each line, for the totals.
    struct Valores {
        double vProd = 0, vDesc = 0, vFrete = 0, vOutro = 0, vTotTrib = 0;
        // Set for a line that carries an IBS/CBS group even when that group has no amounts, so the
        // document still gets its IBS/CBS total.
        bool ibsCbs = false;
        double vBC = 0, vIBSUF = 0, vIBS = 0, vCBS = 0;
    };
    // Runs parallel to det, one entry per line, and is filled only by adicionar.
    QList<Valores> valores;
    // Balance of discount that did not fit the goods lines. desconto adds to it and
    // descontoCarregadoAte draws from it, so goods have to be built before fees.
    double descontoCarregado = 0;
    bool taxaEntregaEmLinha = false;
    double taxaEntrega = 0;
    // The NCM rate rows read so far, by NCM and exception.
    QHash<std::pair<QString, QString>, std::optional<NcmConfigDto>> linhasNcm;
    // The tax groups that depend on their codes alone, built once per document and shared by
    // its lines: nothing changes a built group.
    QHash<QString, Pis> pis;
    // Keyed by CST, like pis above. A group holding amounts of its own line must not be put in
    // these caches.
    QHash<QString, Cofins> cofins;
    QHash<std::pair<QString, QString>, Icms> icmsPorCodigo;

    bool mei() const { return config.codigoRegimeTributario == EnumTipoCrtNotaFiscal::MEI; }
    bool homologacao() const { return config.ambiente == EnumAmbiente::homologacao; }
    bool nfce() const { return modelo == EnumModelo::NFCe; }
    // Line numbers start at 1 and come from the lines already added, so ask for the number before
    // the line is appended: with two lines in det the answer is "3".
    QString proximoItem() const { return QString::number(det.size() + 1); }
    // The first line's name on an NFC-e in homologation.
    QString nomeLinha(const QString& nome) const { return nfce() && homologacao() && det.isEmpty() ? kNfeHomologacao : nome; }
    // An item discount that does not fit its line is carried to the fee lines.
    double desconto(double d, double vProd) {
        // Has a side effect, so call it once per line. A discount of 12.00 on a line of 10.00
        // returns 10.00 and adds 2.00 to descontoCarregado; a discount of 4.00 on the same line
        // returns 4.00 and carries nothing.
        d = nfeCentavos(d);
        if (d > vProd) {
            descontoCarregado = nfeCentavos(descontoCarregado + nfeCentavos(d - vProd));
            return vProd;
        }
        return d;
    }
    // The fee line's share of the carried discount.
    double descontoCarregadoAte(double limite) {
        // With 3.00 carried, a fee of 2.00 takes 2.00 and leaves 1.00, and a following fee of 5.00
        // takes that 1.00 and leaves nothing. No fee gets a discount above its own value.
        const double usado = nfeCentavos(std::min(descontoCarregado, limite));
        descontoCarregado = nfeCentavos(descontoCarregado - usado);
        return std::max(usado, 0.0);
    }
    // The one place that appends a line. Keeping the line and its values together here is what
    // makes the totals in montarFechamento cover exactly the lines of the document.
    void adicionar(Prod prod, Imposto imposto, const Valores& v, const QString& infAdProd = QString()) {
        det << Det({.nItem = proximoItem(), .prod = std::move(prod), .imposto = std::move(imposto), .infAdProd = infAdProd});
        valores << v;
    }
};

// The supplier in contexto is asked first and the repository only when it is missing or returns
// nothing. somenteDaTabela skips the supplier, so the answer comes from the repository. The caller
// never gets an empty configuration: having none in either place throws.
NfeConfigDto VendaNFeBuilder::nfeConfig(bool somenteDaTabela) const {
    std::optional<NfeConfigDto> config;
    if (!somenteDaTabela && d_.contexto.nfeConfig) config = d_.contexto.nfeConfig();
    if (!config) config = d_.nfeConfigRepository->get();
    if (!config) throw AppException(QStringLiteral("As configurações da nota fiscal não foram cadastradas."));
    return *config;
}

// Runs the refusals first and builds afterwards, so a failure surfaces as an exception and no
// partly filled NFe is returned. clienteEscolhido takes precedence over the sale's own customer,
// and ideReutilizado replaces the whole identification, number and date included.
NFe VendaNFeBuilder::montarNFe(const VendaDto& venda, EnumModelo modelo, bool emitirNotaOffline,
                               const std::optional<VendaClienteDto>& clienteEscolhido,
                               const std::optional<Ide>& ideReutilizado,
                               const std::optional<NotaFiscalDto>& notaFiscalReferenciada) const {
    Montagem m(venda, modelo, emitirNotaOffline, notaFiscalReferenciada);
    m.config = nfeConfig();
    // The version-2 QR code is hashed with the CSC: without it SEFAZ refuses every document, so
    // the operator is sent to type it before a number is taken. A CSC sealed by another
    // installation (a restored backup, a new machine) reads as empty here.
    if (m.nfce() && m.config.versaoQrCode.value_or(EnumVersaoQrCode::versao2) == EnumVersaoQrCode::versao2 &&
        (m.config.csc.trimmed().isEmpty() || m.config.idCsc.value_or(0) < 1))
        throw AppException(kCscAusente);

    const std::optional<DadosEmpresaDto> empresa = d_.dadosEmpresaRepository->get();
    if (!empresa) throw ExcDadosEmpresaInvalido(QStringLiteral("Os dados da empresa não foram cadastrados."));
    // The city is tested apart from incompleto because it is dereferenced below, both for the UF
    // and for the municipality code.
    if (empresa->endereco.incompleto() || !empresa->endereco.cidade)
        throw ExcDadosEmpresaInvalido(QStringLiteral("O endereço não foi preenchido nos dados da empresa."));
    m.empresa = *empresa;
    // Upper case matters: the UF is later compared with literals such as "RS" and looked up in
    // lists of upper-case codes.
    m.uf = empresa->endereco.cidade->siglaEstado.toUpper();

    // Offline emission can come from the configuration, as here, or from the caller through
    // emitirNotaOffline. Either one is enough for the UF check below and for the contingency
    // fields of the Ide.
    const bool contingencia = m.config.tipoEmissaoNfce == EnumTipoEmissaoNfce::contingencia;
    if (!NfeConfigHelper::UfPodeEmitirOffline(m.uf) && (emitirNotaOffline || contingencia))
        throw AppException(QStringLiteral("Emissão de NFC-e em contingência offline não permitida para a UF do emitente."));

    m.padrao = d_.configuracaoFiscalRepository->get();
    // The address depends on environment and model, and its QR code and lookup addresses go into
    // the NFC-e supplement at the end.
    const std::optional<NFeWebServiceConfigurationDto> endpoint = d_.webServices->getWebServiceNFe(m.config.ambiente, modelo);
    if (!endpoint)
        throw AppException(QStringLiteral("Nenhum endereço de web service da SEFAZ encontrado para a UF da empresa."));
    m.endpoint = *endpoint;

    // Applies only when contexto says the installation runs as PAF-NFC-e. If the accreditation
    // callback is absent, that counts as not accredited and the emission stops.
    if (d_.contexto.isPAFNFCe && d_.contexto.isPAFNFCe() &&
        !(d_.contexto.pafNfceCredenciado && d_.contexto.pafNfceCredenciado()))
        throw AppException(
            QStringLiteral("O sistema não está credenciado com o PAF-NFC-e. Entre em contato com o suporte."));

    // A generator supplied by contexto is used when there is one. The fallback's bound is
    // exclusive, so it yields 0 to 99999998.
    const quint32 aleatorio = d_.contexto.aleatorio ? d_.contexto.aleatorio(99999999)
                                                    : QRandomGenerator::system()->bounded(99999999u);
    // Zero-padded to eight digits, since cNF has a fixed width: 1234 becomes "00001234".
    const QString cNF = QStringLiteral("%1").arg(aleatorio, 8, 10, QLatin1Char('0'));
    const qint64 serie = m.nfce() ? m.config.serieNfce : m.config.serieNfe;
    // The last number is known from two places that can disagree, so the higher one wins. With 120
    // from ultimoNumero and 118 in the configuration, the search starts at 121. Taking the lower
    // one could propose a number already used.
    const qint64 ultimo = std::max(d_.ultimoNumero ? d_.ultimoNumero(serie, modelo) : 0,
                                   m.nfce() ? m.config.ultimoNumeroNfce : m.config.ultimoNumeroNfe);
    // Without a primeiroNumeroLivre callback the next number is taken as it is, with no look for
    // one that is free.
    const qint64 numero = d_.primeiroNumeroLivre ? d_.primeiroNumeroLivre(serie, modelo, ultimo + 1) : ultimo + 1;
    const QString versaoApp = d_.contexto.versaoApp ? d_.contexto.versaoApp() : QString();

    // A missing supplier and a supplier that returns nothing end the same way: no certificate, no
    // document. The signature helper in montarFechamento needs it.
    const std::optional<Certificate> certificado = d_.contexto.certificado ? d_.contexto.certificado() : std::nullopt;
    if (!certificado) throw AppException(QStringLiteral("Não foi possível buscar informações do certificado digital."));
    m.certificado = *certificado;

    // Read once, so the issue, departure and contingency times of one document are identical.
    const QDateTime agora = Clock::current().now();
    if (venda.isIFood()) m.ifood = d_.configuracaoIFoodRepository->get();

    // All four conditions must hold: a company in RS, receipts above zero, a sale of type
    // negociacao, and an NFC-e. An NF-e for the same sale leaves the receipts out.
    m.recebimentosRS = m.uf == QStringLiteral("RS") && venda.valorTotalLiquidoRecebimentos > 0 &&
                       venda.tipoVenda == EnumTipoVenda::negociacao && m.nfce();
    // The document needs at least one line. Receipts supply one by themselves, so the check is
    // skipped for them; otherwise one item not cancelled, or one selected fee not deleted, is
    // enough. The fee test mirrors the filter in montarItens and has to change with it.
    if (!m.recebimentosRS) {
        bool temLinha = false;
        for (const VendaItemDto& item : venda.itens) temLinha = temLinha || !item.cancelado;
        for (const VendaTaxaServicoDto& taxa : venda.taxasServico)
            temLinha = temLinha || (taxa.selecionada && !(taxa.base.isDeleted()));
        if (!temLinha)
            throw AppException(QStringLiteral("A ") +
                               EnumTipoVendaHelper::descricao(EnumTipoVenda::negociacao).toLower() +
                               QStringLiteral(" não possui itens vendidos."));
    }
    // With goods of 50.00 and receipts of 30.00, the document is worth 80.00 when recebimentosRS
    // holds and 50.00 when it does not.
    m.totalDocumento = venda.valorTotalLiquido + (m.recebimentosRS ? venda.valorTotalLiquidoRecebimentos : 0);

    const CidadeDto& cidade = *empresa->endereco.cidade;
    const QString cMun = QString::number(cidade.codigoCidade.value_or(0));
    Ide ide;
    // A reused Ide is taken whole. The number, cNF and time worked out above are then left aside,
    // so the document keeps its earlier identity.
    if (ideReutilizado) {
        ide = *ideReutilizado;
    } else {
        const std::optional<UF> estado = UF::getBySigla(m.uf);
        Ide::Args a;
        // A UF not found by its abbreviation leaves cUF empty instead of raising an error at this
        // point.
        a.cUF = estado ? QString::number(estado->codigo()) : QString();
        a.cNF = cNF;
        // The second wording is for an NF-e that refers to another invoice. An NFC-e keeps "Venda"
        // even when a reference is passed.
        a.natOp = !m.nfce() && notaFiscalReferenciada
                      ? QStringLiteral("Lançamento efetuado em decorrência de emissão de NFC-e")
                      : QStringLiteral("Venda");
        a.mod = EnumModeloHelper::modelo(modelo);
        a.serie = QString::number(serie);
        a.nNF = QString::number(numero);
        a.dhEmi = agora;
        if (!m.nfce()) a.dhSaiEnt = agora;
        a.tpNF = QStringLiteral("1");
        a.idDest = QStringLiteral("1");
        a.cMunFG = cMun;
        a.tpImp = m.nfce() ? QStringLiteral("4") : QStringLiteral("1");
        // An NF-e gets "1" whatever the offline settings say, as those belong to the NFC-e. For an
        // NFC-e the caller's offline flag beats the configured type, and a missing configuration
        // means normal.
        a.tpEmis = !m.nfce()           ? QStringLiteral("1")
                   : emitirNotaOffline ? QStringLiteral("9")
                                       : QString::number(int(m.config.tipoEmissaoNfce.value_or(EnumTipoEmissaoNfce::normal)));
        a.tpAmb = QString::number(int(m.config.ambiente));
        a.finNFe = QStringLiteral("1");
        a.indFinal = QStringLiteral("1");
        // Delivery to an address gives "4" on an NFC-e and "9" on an NF-e; a sale without it gives
        // "1" on both.
        a.indPres = venda.isEntregaEndereco() ? (m.nfce() ? QStringLiteral("4") : QStringLiteral("9")) : QStringLiteral("1");
        // The same test decides in montarFechamento whether InfIntermed is written. Change both
        // together, or the document would announce an intermediary it does not identify, or the
        // reverse.
        a.indIntermed = venda.isIFood() && m.ifood && !m.ifood->merchantId.trimmed().isEmpty() ? QStringLiteral("1")
                                                                                               : QStringLiteral("0");
        a.verProc = versaoApp;
        // The reference is added for either model, while the special CFOP in montarItens is
        // limited to the NF-e.
        if (notaFiscalReferenciada)
            a.nfRef << NFref(std::make_shared<RefNfe>(notaFiscalReferenciada->chaveAcesso));
        // Contingency needs its start and its reason. An offline emission asked for by the caller
        // starts now; one that comes from the configuration started when the configuration says it
        // did. The reason is the configured text in both cases.
        if (m.nfce() && (emitirNotaOffline || contingencia)) {
            a.dhCont = emitirNotaOffline ? agora : m.config.dataHoraEntradaEmContingencia;
            a.xJust = m.config.justificativaContingenciaNfce;
        }
        ide = Ide(a);
    }

    const Emit emitente = NfeEmpresaEmitente::emitente(*empresa, m.uf, m.config.codigoRegimeTributario);

    // The recipient.
    const std::optional<VendaClienteDto> cliente = clienteEscolhido ? clienteEscolhido : venda.cliente;
    // Incomplete means no customer, neither CPF nor CNPJ, or an address that is missing or
    // partial.
    const bool incompleto = !cliente || (cliente->cpfCliente.isEmpty() && cliente->cnpjCliente.isEmpty()) ||
                            !cliente->endereco || cliente->endereco->incompleto();
    // The limit is exclusive: a document of exactly 10000.00 is still accepted with an incomplete
    // customer, and 10000.01 is refused.
    if (incompleto && m.totalDocumento > 10000.0) throw ClienteIncompletoNotaFiscalAcima10kException(venda);
    // SEFAZ refuses an address without its municipality's code, name and state: a city kept only
    // by name (a marketplace order's the local table lacks) leaves the address out, which only an
    // NFC-e allows. A coded city stored without its state still names it: the code's first two digits.
    const EnderecoDto* enderecoCliente = cliente && cliente->endereco ? &*cliente->endereco : nullptr;
    // Both pointers look into the local cliente, so they hold only while this method runs. A null
    // one means the customer, the address or the city is absent.
    const CidadeDto* cidadeCliente = enderecoCliente && enderecoCliente->cidade ? &*enderecoCliente->cidade : nullptr;
    QString uf = cidadeCliente ? cidadeCliente->siglaEstado.trimmed() : QString();
    if (uf.isEmpty() && cidadeCliente && cidadeCliente->codigoCidade) {
        if (const std::optional<UF> doCodigo = UF::getByCodigoMunicipio(*cidadeCliente->codigoCidade))
            uf = doCodigo->sigla();
    }
    // Code, name and UF are needed together, with the UF possibly derived just above. The result
    // blocks an NF-e here and silently drops the address from an NFC-e further down.
    const bool municipioCompleto = cidadeCliente && cidadeCliente->codigoCidade &&
                                   !cidadeCliente->descricao.trimmed().isEmpty() && !uf.isEmpty();
    if (!m.nfce() && (!enderecoCliente || enderecoCliente->incompleto() || !municipioCompleto))
        throw ClienteSemEnderecoException(venda);
    // A company cannot be the recipient of its own invoice. Masks are removed on both sides so
    // that punctuation does not hide a match, and an empty document is not compared.
    if (cliente) {
        const QString documento = nfeSemMascara(!cliente->cpfCliente.isEmpty() ? cliente->cpfCliente : cliente->cnpjCliente);
        if (!documento.isEmpty() && documento == nfeSemMascara(empresa->cpfCnpj))
            throw DestinatarioMesmoDoEmitenteNotaFiscalException(venda);
    }
    // Building the recipient can fail on a required field. The low-level exception carries no
    // sale, so it is exchanged for one that does and keeps the field's message.
    try {
        // On an NFC-e the document typed for the invoice wins over the registered customer, and
        // the recipient then has no name, e-mail or address.
        if (m.nfce() && !venda.cpfCnpjNotaFiscal.trimmed().isEmpty()) {
            // The mask has to go before the length is tested: fourteen characters select CNPJ, and
            // every other length goes to CPF.
            const QString documento = nfeSemMascara(venda.cpfCnpjNotaFiscal);
            Dest::Args a;
            (documento.size() == 14 ? a.CNPJ : a.CPF) = documento;
            a.indIEDest = QStringLiteral("9");
            m.dest = Dest(a);
        } else if (cliente && (!cliente->cpfCliente.trimmed().isEmpty() || !cliente->cnpjCliente.trimmed().isEmpty())) {
            Dest::Args a;
            a.CPF = nfeSemMascara(cliente->cpfCliente);
            a.CNPJ = nfeSemMascara(cliente->cnpjCliente);
            // In homologation the customer's name must not appear, so a fixed text takes its
            // place.
            a.xNome = m.homologacao() ? QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL")
                                      : cliente->nomeCliente;
            a.email = cliente->emailCliente;
            // "1" is reached only on an NF-e whose customer has a state registration. montarItens
            // reads the value again to choose the ICMS group of a tip.
            a.indIEDest = cliente->inscricaoEstadualCliente.trimmed().isEmpty() || m.nfce() ? QStringLiteral("9")
                                                                                             : QStringLiteral("1");
            if (!m.nfce()) a.IE = cliente->inscricaoEstadualCliente;
            // Read without the negations: the address goes in on an NF-e, on a delivery to the
            // address, or when the total exceeds 10000. A counter NFC-e of 80.00 leaves it out
            // even if the customer has one.
            const bool comEndereco = !(m.nfce() && !venda.isEntregaEndereco() && !(m.totalDocumento > 10000.0));
            if (municipioCompleto && comEndereco) {
                const EnderecoDto& e = *enderecoCliente;
                a.enderDest = EnderDest({.xLgr = e.logradouro,
                                         .nro = e.numero,
                                         .xCpl = e.complemento,
                                         .xBairro = e.bairro,
                                         .cMun = QString::number(*cidadeCliente->codigoCidade),
                                         .xMun = cidadeCliente->descricao,
                                         .UF = uf,
                                         .CEP = QString(e.cep).remove(u'-'),
                                         .fone = cliente->foneCliente});
            }
            m.dest = Dest(a);
        }
    } catch (const CampoObrigatorioException& e) {
        throw ClienteCampoObrigatorioNotaFiscalException(venda, e.text());
    }

    // Must come after m.dest is set, because the lines look at the recipient, and before
    // montarFechamento, which sums the values stored here.
    montarItens(m);
    return montarFechamento(m, ide, emitente);
}

namespace {

// What the document takes of every product the lines sell, read at once: a whole record per
// product (unit, group, print point, prices) was most of a long sale's document. Deleted
// products count, as a sold line may outlive its product. Found by id where they were read.
struct NfeProdutos {
    // porId holds positions in this list, so reordering it or removing entries after the index is
    // built would make find return the wrong product.
    QList<ProdutoDto> lidos;
    QHash<QString, qsizetype> porId;

    // Returns null for an unknown id. The pointer refers to an element of lidos and lasts only as
    // long as this object stays unchanged.
    const ProdutoDto* find(const QString& id) const {
        const auto i = porId.constFind(id);
        return i == porId.cend() ? nullptr : &lidos[*i];
    }
};

// Lines with no product id are left out of the query. They are not forgotten: find returns null
// for them, and montarItens stops with an error when it reaches such a line.
NfeProdutos nfeProdutosDasLinhas(const ProdutoRepositoryLocal& repository, const QList<VendaItemDto>& itens) {
    QStringList ids;
    ids.reserve(itens.size());
    for (const VendaItemDto& item : itens)
        if (!item.idProduto.isEmpty()) ids << item.idProduto;
    NfeProdutos produtos{repository.getFiscaisByIds(ids), {}};
    produtos.porId.reserve(produtos.lidos.size());
    // Indexed by the id each record brings, so the order in which the repository returns them does
    // not matter.
    for (qsizetype i = 0; i < produtos.lidos.size(); ++i) produtos.porId.insert(produtos.lidos[i].base->id, i);
    return produtos;
}

// The whole product for the editing screen a missing tax code sends the user to.
ProdutoDto nfeProdutoCompleto(const ProdutoRepositoryLocal& repository, const QString& id) {
    ReadOptions<ProdutoDto> options;
    options.id = id;
    options.deleted = true;
    const QList<ProdutoDto> lidos = repository.getFull(options);
    // The callers need a product to attach to their exception, so an empty result becomes an error
    // of its own rather than an access to a missing first element.
    if (lidos.isEmpty()) throw AppException(QStringLiteral("Nenhum produto encontrado com o id ") + id + QStringLiteral("."));
    return lidos.first();
}

// 49 ("other exit operations") goes under the same group as 99 in the layout.
bool nfeCstOutrasOperacoes(const QString& cst) { return cst == QStringLiteral("49") || cst == QStringLiteral("99"); }

// Maps the CST to the layout group it is written under: 01 and 02, 03, 04 to 09, then 49 and 99.
// Any other code, an empty one included, throws, which is how a product without a PIS/COFINS
// setting is stopped.
Pis nfePisDe(const QString& cst) {
    if (cst == QStringLiteral("01") || cst == QStringLiteral("02")) return Pis(std::make_shared<PisAliq>(cst));
    if (cst == QStringLiteral("03")) return Pis(std::make_shared<PisQtde>(cst));
    static const QStringList nt{"04", "05", "06", "07", "08", "09"};
    if (nt.contains(cst)) return Pis(std::make_shared<PisNt>(cst));
    if (nfeCstOutrasOperacoes(cst)) return Pis(std::make_shared<PisOutr>(cst));
    throw AppException(QStringLiteral("CST PIS inválido: ") + cst + QStringLiteral("."));
}

// Unlike nfePisDe, this ends in the non-taxed group for every remaining code. The caller builds
// PIS first from the same CST, so an unknown code has already thrown by the time it would get
// here; keep that order.
Cofins nfeCofinsDe(const QString& cst) {
    if (cst == QStringLiteral("01") || cst == QStringLiteral("02")) return Cofins(std::make_shared<CofinsAliq>(cst));
    if (cst == QStringLiteral("03")) return Cofins(std::make_shared<CofinsQtde>(cst));
    if (nfeCstOutrasOperacoes(cst)) return Cofins(std::make_shared<CofinsOutr>(cst));
    return Cofins(std::make_shared<CofinsNt>(cst));
}

// The defaults serve the fee lines, which have no product to take a code or an origin from.
Icms nfeIcmsSn102(const QString& csosn = QStringLiteral("102"), const QString& orig = QStringLiteral("0")) {
    return Icms(std::make_shared<IcmsSn102>(csosn, orig));
}

Icms nfeIcmsSn900() { return Icms(std::make_shared<IcmsSn900>(QStringLiteral("900"), QStringLiteral("0"), IcmsSn900::Args{})); }

// Invalid barcodes are passed over, not reported. A product with none that passes the check gives
// an empty string, which is used for both GTIN fields of the line.
QString nfePrimeiroGtin(const ProdutoDto& produto) {
    for (const ProdCodBarrasDto& codigo : produto.codigosBarras)
        if (GTINUtils::isValid(codigo.codigoBarra)) return codigo.codigoBarra;
    return QString();
}

// Names the fee line and its add-ons.
QString nfeTextoComplementos(const VendaItemDto& item) {
    QStringList partes;
    for (const VendaItemComplementoItemDto& c : item.vendaItemComplementoItems) {
        QString parte = QStringLiteral("+ ") + c.descricao;
        // The add-on's price is per unit sold, so it is multiplied by the line's quantity: 2.50 on
        // a quantity of 2 shows 5.00. Free add-ons are listed by name alone.
        if (c.preco > 0)
            parte += QStringLiteral(" (") + DoubleExtension::money(c.preco * item.qtd) + QStringLiteral(")");
        partes << parte;
    }
    return partes.join(u' ');
}

// The group of these codes the document built already, else a new one kept for the next lines.
template <typename Codigos, typename Grupo, typename Criar>
Grupo nfeCompartilhado(QHash<Codigos, Grupo>& grupos, const Codigos& codigos, Criar criar) {
    // criar runs only when the codes are not in the map yet. What comes back is a copy of the
    // stored group, so the key must contain everything the group depends on.
    auto grupo = grupos.constFind(codigos);
    if (grupo == grupos.cend()) grupo = grupos.insert(codigos, criar());
    return *grupo;
}

}  // namespace

// Estimates the taxes contained in a value. The result is empty, not zero, when there is no NCM,
// no origin or no rate row; callers that need a number turn it into 0 themselves.
std::optional<double> VendaNFeBuilder::calcularValorTotaisTributos(Montagem& m, const QString& ncm,
                                                                   const QString& excecao,
                                                                   const std::optional<OrigemMercadoriaDto>& origem,
                                                                   double valor) const {
    if (ncm.isEmpty() || !origem) return std::nullopt;
    // Lines mostly share a few NCMs: each rate row is read once per document.
    const std::pair<QString, QString> chave(ncm, excecao);
    auto linha = m.linhasNcm.constFind(chave);
    // A miss is stored too, as an empty optional, so an NCM without rates is not looked up again
    // for every line.
    if (linha == m.linhasNcm.cend()) linha = m.linhasNcm.insert(chave, d_.ncmConfigRepository->getByNcm(ncm, excecao));
    if (!*linha) return std::nullopt;
    const NcmConfigDto& taxas = **linha;
    // The origin chooses between the national and the imported federal rate; state and municipal
    // rates are then added. With 4.20 + 18.00 + 0 the rate is 22.20, and a value of 50.00 gives
    // 11.10.
    const double aliquota = (origem->isNacional() ? taxas.valorTributosNacionalFederal : taxas.valorTributosImportadosFederal) +
                            taxas.valorTributosEstadual + taxas.valorTributosMunicipal;
    return nfeCentavos(aliquota / 100 * valor);
}

std::optional<IbsCbs> VendaNFeBuilder::montarIbsCbs(const ProdutoDto& produto,
                                                    const std::optional<ConfiguracaoFiscalDto>& padrao, double vProd,
                                                    double vFrete, double vOutro, double desconto, double vICMSEfet) {
    // The product's classification wins unless it is blank, then the company default. With
    // neither, the line gets no IBS/CBS group at all.
    const QString cClassTrib = !produto.cClassTrib.trimmed().isEmpty() ? produto.cClassTrib
                               : padrao                                ? padrao->cClassTrib
                                                                       : QString();
    if (cClassTrib.trimmed().isEmpty()) return std::nullopt;
    // The CST is the first three characters of the classification, so "000001" gives "000". The
    // two therefore cannot contradict each other.
    const QString cst = cClassTrib.left(3);
    static const QStringList semGrupo{"400", "410", "620", "800", "810", "811", "820"};
    // These CSTs are written with their codes but no amounts. The caller still marks the line as
    // having the group.
    if (semGrupo.contains(cst)) return IbsCbs(cst, cClassTrib, std::nullopt);
    const double soma = vProd + vFrete + vOutro - desconto - vICMSEfet;
    // A discount larger than the other parts would make the base negative; it is held at 0. For
    // goods of 100.00 with a discount of 10.00 and nothing else, the base is 90.00.
    const double vBC = soma > 0 ? nfeCentavos(soma) : 0;
    // Tests whether a value is present, not whether it is positive: a rate of 0 set on the product
    // overrides the default, and only an absent one falls through. With both absent the rate is 0.
    auto escolher = [&](std::optional<double> doProduto, std::optional<double> doPadrao) {
        return doProduto ? *doProduto : doPadrao ? *doPadrao : 0.0;
    };
    const double pUf = escolher(produto.pIbsUf, padrao ? padrao->pIbsUf : std::nullopt);
    const double rUf = escolher(produto.pRedAliqIbsUf, padrao ? padrao->pRedAliqIbsUf : std::nullopt);
    // The reduction applies to the rate, not to the base. A rate of 0.1 reduced by 60 becomes
    // 0.04, kept to four decimals because two would distort such small rates; on a base of 90.00
    // it yields 0.036, written as 0.04.
    const double eUf = DoubleExtension::toRound(pUf * (1 - rUf / 100), 4);
    const double vIBSUF = nfeCentavos(eUf / 100 * vBC);
    const double pCbs = escolher(produto.pCbs, padrao ? padrao->pCbs : std::nullopt);
    const double rCbs = escolher(produto.pRedAliqCbs, padrao ? padrao->pRedAliqCbs : std::nullopt);
    const double eCbs = DoubleExtension::toRound(pCbs * (1 - rCbs / 100), 4);
    const double vCBS = nfeCentavos(eCbs / 100 * vBC);
    // The group states the full rate next to the reduced value. The reduction group, holding the
    // percentage and the effective rate, appears only when there is a reduction, and explains the
    // difference.
    const GIbsUf uf(pUf, vIBSUF, rUf > 0 ? std::optional<GRed>(GRed(rUf, eUf)) : std::nullopt);
    // The municipal rate is 0 here, yet it repeats the state reduction so both halves of IBS show
    // the same treatment.
    const GIbsMun mun(0, rUf > 0 ? std::optional<GRed>(GRed(rUf, 0)) : std::nullopt);
    const GCbs cbs(pCbs, vCBS, rCbs > 0 ? std::optional<GRed>(GRed(rCbs, eCbs)) : std::nullopt);
    // With the municipal part at 0, the IBS total equals the state part. A municipal rate above 0
    // would have to be added in this sum as well as in the group.
    return IbsCbs(cst, cClassTrib, GIbsCbs(vBC, nfeCentavos(vIBSUF), uf, mun, cbs));
}

// The code returned steers more than one field: in montarFechamento "99" brings a description and
// "91" sets the paid amount to 0.
QString VendaNFeBuilder::tPagFromFormaPagamento(EnumFormaPagamento forma, bool integrado, const DadosEmpresaDto& empresa) {
    switch (forma) {
    case EnumFormaPagamento::dinheiro:
        return QStringLiteral("01");
    case EnumFormaPagamento::cartaoCredito:
        return QStringLiteral("03");
    case EnumFormaPagamento::cartaoDebito:
        return QStringLiteral("04");
    case EnumFormaPagamento::crediario: {
        // Only the company's UF matters, in upper case. Without a city the UF is empty and the
        // general code is used.
        const QString uf = empresa.endereco.cidade ? empresa.endereco.cidade->siglaEstado.toUpper() : QString();
        return uf == QStringLiteral("MT") ? QStringLiteral("05") : QStringLiteral("91");
    }
    case EnumFormaPagamento::valeAlimentacao:
        return QStringLiteral("10");
    case EnumFormaPagamento::valeRefeicao:
        return QStringLiteral("11");
    case EnumFormaPagamento::pix:
        // The same pix payment gets a different code depending on whether it went through an
        // integrated terminal.
        return integrado ? QStringLiteral("17") : QStringLiteral("20");
    // Forms with no case of their own land here, devolucao among them, and so depend on the
    // description written beside "99".
    default:
        return QStringLiteral("99");
    }
}

// Adds lines in a fixed order: goods, receipts, service fees, delivery fee. Discounts that exceed
// a goods line are absorbed by the fees that follow, so moving the fees forward would leave
// nothing for them to absorb.
void VendaNFeBuilder::montarItens(Montagem& m) const {
    const VendaDto& venda = m.venda;
    m.taxaEntrega = venda.tipoVenda == EnumTipoVenda::delivery && venda.delivery && venda.delivery->taxaEntrega
                        ? nfeCentavos(venda.delivery->taxaEntrega->valor)
                        : 0;
    // The delivery fee takes one of two routes. With a discount on the sale it becomes a line of
    // its own, able to absorb carried discount; otherwise each item carries its share as freight.
    // The item loop reads this flag so the fee is not counted twice.
    m.taxaEntregaEmLinha = m.taxaEntrega > 0 && venda.descontoReais > 0;
    const bool nfeReferenciada = !m.nfce() && m.referenciada;
    static const QStringList ufs5949{"AP", "DF", "MG", "MT"};
    // An NF-e that refers to another invoice uses one CFOP on its goods and fees, chosen by UF:
    // "5949" in the four listed, "5929" elsewhere.
    const QString cfopReferenciada = ufs5949.contains(m.uf) ? QStringLiteral("5949") : QStringLiteral("5929");

    // Builds a line that is money rather than merchandise, with fixed NCM, CFOP and tax groups and
    // no estimated taxes. It serves financial products and the receipts line; the caller has
    // already fitted the discount to the value.
    auto financeira = [&](const QString& cProd, const QString& xProd, double qtd, double vUn, double vProd, double d,
                          double vFrete, double vOutro) {
        Montagem::Valores v;
        v.vProd = vProd;
        v.vDesc = d;
        v.vFrete = vFrete;
        v.vOutro = vOutro;
        m.adicionar(Prod({.cProd = cProd,
                          .xProd = xProd,
                          .NCM = QStringLiteral("00000000"),
                          .cBenef = QStringLiteral("RS052999"),
                          .CFOP = QStringLiteral("5949"),
                          .uCom = QStringLiteral("UN"),
                          .qCom = qtd,
                          .vUnCom = vUn,
                          .vProd = vProd,
                          .uTrib = QStringLiteral("UN"),
                          .qTrib = qtd,
                          .vUnTrib = vUn,
                          .vFrete = nfeSePositivo(vFrete),
                          .vDesc = nfeSePositivo(d),
                          .vOutro = nfeSePositivo(vOutro)}),
                    Imposto({.vTotTrib = 0.0,
                             .ICMS = nfeIcmsSn900(),
                             .PIS = Pis(std::make_shared<PisOutr>(QStringLiteral("99"))),
                             .COFINS = Cofins(std::make_shared<CofinsOutr>(QStringLiteral("99")))}),
                    v);
    };

    // In the order of the sale, the order the operator rang the lines up in.
    QList<VendaItemDto> itens = AgruparItens::agruparItensVenda(venda.itens);
    // Cancelled lines leave the list here, so the checks and the loop below need not test for them
    // again.
    itens.removeIf([](const VendaItemDto& item) { return item.cancelado; });
    // The two extra places are for the receipts line and the delivery fee line. It is a capacity,
    // not a count: lines may still end up fewer.
    m.det.reserve(itens.size() + venda.taxasServico.size() + 2);
    m.valores.reserve(m.det.capacity());

    const NfeProdutos produtos = nfeProdutosDasLinhas(*d_.produtoRepository, itens);
    // Every product without its NCM or CEST is named at once, before any line is built: one
    // refusal per product and retry would make the operator fix them one at a time.
    const auto situacaoIcms = [&m](const ProdutoDto& produto) -> std::optional<SituacaoTributariaIcmsDto> {
        return produto.sitTribIcms ? produto.sitTribIcms : m.padrao ? m.padrao->sitTribIcms : std::nullopt;
    };
    {
        // Names and ids grow together, and the id lists keep a product sold on several lines from
        // being named more than once. The name shown is that of its first line.
        QStringList semNcm, semCest;
        QStringList idsSemNcm, idsSemCest;
        for (const VendaItemDto& item : itens) {
            const ProdutoDto* produto = produtos.find(item.idProduto);
            // Unknown products are left for the next loop to report. Financial ones need no codes
            // unless the company is MEI, and an offline emission skips the whole check so the sale
            // is not held up.
            if (!produto || (produto->produtoFinanceiro && !m.mei()) || m.offline) continue;
            const std::optional<SituacaoTributariaIcmsDto> situacao = situacaoIcms(*produto);
            // MEI is exempt because its blank NCM is replaced by zeros when the line is built.
            if (produto->ncm.trimmed().isEmpty() && !m.mei() && !idsSemNcm.contains(item.idProduto)) {
                idsSemNcm << item.idProduto;
                semNcm << item.descricao;
            }
            // CEST is demanded only for CSOSN 500, whether the code comes from the product or from
            // the company default.
            if (produto->cest.trimmed().isEmpty() && situacao && situacao->codigo == QStringLiteral("500") &&
                !idsSemCest.contains(item.idProduto)) {
                idsSemCest << item.idProduto;
                semCest << item.descricao;
            }
        }
        // The message covers both lists even though one exception is thrown. With both kinds
        // missing, the NCM exception goes first and takes the first such product to the editing
        // screen.
        const QString mensagem = mensagemCodigosFiscaisFaltando(semNcm, semCest);
        if (!semNcm.isEmpty()) throw NoNcmException(nfeProdutoCompleto(*d_.produtoRepository, idsSemNcm.first()), mensagem);
        if (!semCest.isEmpty())
            throw NoCestException(nfeProdutoCompleto(*d_.produtoRepository, idsSemCest.first()), mensagem);
    }
    for (const VendaItemDto& item : itens) {
        const ProdutoDto* encontrado = produtos.find(item.idProduto);
        if (!encontrado)
            throw AppException(QStringLiteral("Nenhum produto encontrado com o id ") + item.idProduto + QStringLiteral("."));
        const ProdutoDto& produto = *encontrado;
        // Zero when the delivery fee has its own line; otherwise the item's share of it.
        const double vFrete = m.taxaEntregaEmLinha ? 0 : nfeCentavos(item.taxaEntregaReaisOperacao.value_or(0));
        // Add-ons are charged outside the gross value of the item, so they enter the document as
        // other charges.
        const double vOutro = nfeCentavos(item.valorTotalComplementos.value_or(0));
        if (produto.produtoFinanceiro && !m.mei()) {
            // The item's own discount and its share of the sale's discount are joined before being
            // fitted to the line, so the excess is carried once.
            const double d = m.desconto(item.descontoReais + item.descontoReaisOperacao.value_or(0), item.valorTotalBruto);
            financeira(QStringLiteral("CFOP5949_") + QString::number(produto.codigoProduto.value_or(0)),
                       m.homologacao() && m.det.isEmpty() ? kNfeHomologacao : item.descricao, item.qtd, item.valorUnitario,
                       item.valorTotalBruto, d, vFrete, vOutro);
            continue;
        }
        // No setting on either side leaves the CSOSN empty, and the chain below then throws.
        const std::optional<SituacaoTributariaIcmsDto> situacao = situacaoIcms(produto);
        const QString csosn = situacao ? situacao->codigo : QString();

        // Own production is tested before tax substitution, so a product with both counts as own
        // production. The two lines below override it in turn: MEI uses the normal type, and a
        // referenced NF-e replaces the CFOP whatever the type was.
        EnumTipoCfop tipo = produto.producaoPropria                          ? EnumTipoCfop::VendaCompraProducaoPropriaNormal
                            : situacao && situacao->substituicaoTributaria ? EnumTipoCfop::VendaCompraSubstituicao
                                                                           : EnumTipoCfop::VendaCompraNormal;
        if (m.mei()) tipo = EnumTipoCfop::VendaCompraNormal;
        QString cfop = ConfiguracaoFiscalCfopDto::getByTipo(tipo).codigo;
        if (nfeReferenciada) cfop = cfopReferenciada;

        const double d = m.desconto(item.descontoReais + item.descontoReaisOperacao.value_or(0), item.valorTotalBruto);
        const QString gtin = nfePrimeiroGtin(produto);
        // The commercial and the taxable unit, quantity and price are the same here, so each pair
        // must be changed together.
        Prod prod({.cProd = QString::number(produto.codigoProduto.value_or(0)),
                   .cEAN = gtin,
                   .xProd = m.nomeLinha(item.descricao),
                   .NCM = produto.ncm.trimmed().isEmpty() && m.mei() ? QStringLiteral("00000000") : produto.ncm,
                   .CEST = produto.cest,
                   .cBenef = produto.cBenef,
                   .EXTIPI = produto.exTipi,
                   .CFOP = cfop,
                   .uCom = item.unidade,
                   .qCom = item.qtd,
                   .vUnCom = item.valorUnitario,
                   .vProd = item.valorTotalBruto,
                   .cEANTrib = gtin,
                   .uTrib = item.unidade,
                   .qTrib = item.qtd,
                   .vUnTrib = item.valorUnitario,
                   .vFrete = nfeSePositivo(vFrete),
                   .vDesc = nfeSePositivo(d),
                   .vOutro = nfeSePositivo(vOutro)});

        // A product with no origin set is written with origin 0, whereas the estimate of taxes
        // below treats the missing origin as no estimate.
        const QString orig = QString::number(produto.origemMercadoria ? produto.origemMercadoria->codigo : 0);
        Icms icms;
        double vICMSEfet = 0;
        // These four codes share one group and hold no amounts, so the built group can be reused
        // by every line with the same code and origin.
        if (csosn == QStringLiteral("102") || csosn == QStringLiteral("103") || csosn == QStringLiteral("300") ||
            csosn == QStringLiteral("400")) {
            icms = nfeCompartilhado(m.icmsPorCodigo, std::pair(csosn, orig), [&] { return nfeIcmsSn102(csosn, orig); });
        } else if (csosn == QStringLiteral("500")) {
            IcmsSn500::Args efetivo;
            // The effective ICMS depends on a base reduction above zero; without one the rate is
            // not looked at either. A base of 200.00 reduced by 10 gives 180.00, and at a rate of
            // 18 the tax is 32.40.
            if (produto.pRedBcEfetIcms > 0) {
                const double base = item.valorTotalBruto + vFrete + vOutro;
                efetivo.pRedBCEfet = produto.pRedBcEfetIcms;
                efetivo.vBCEfet = base - base * produto.pRedBcEfetIcms / 100;
                if (produto.pAliqEfetIcms > 0) {
                    efetivo.pICMSEfet = produto.pAliqEfetIcms;
                    efetivo.vICMSEfet = *efetivo.vBCEfet * produto.pAliqEfetIcms / 100;
                    // Kept for montarIbsCbs, which takes the effective ICMS out of its base. It
                    // stays 0 for every other CSOSN.
                    vICMSEfet = *efetivo.vICMSEfet;
                }
            }
            // Not cached, unlike its neighbours: the group contains amounts of this line, and
            // sharing it would give them to other lines.
            icms = Icms(std::make_shared<IcmsSn500>(csosn, orig, efetivo));
        } else if (csosn == QStringLiteral("900")) {
            icms = nfeCompartilhado(m.icmsPorCodigo, std::pair(csosn, orig),
                                    [&] { return Icms(std::make_shared<IcmsSn900>(csosn, orig, IcmsSn900::Args{})); });
        } else {
            throw AppException(QStringLiteral("CSOSN inválida: ") + csosn + QStringLiteral("."));
        }
        const std::optional<SituacaoTributariaPisCofinsDto> pisCofins =
            produto.sitTribPisCofins ? produto.sitTribPisCofins : m.padrao ? m.padrao->sitTribPisCofins : std::nullopt;
        const QString cst = pisCofins ? pisCofins->codigo : QString();
        Imposto::Args imposto;
        imposto.ICMS = icms;
        // PIS comes before COFINS on purpose, since only nfePisDe rejects an unknown CST.
        imposto.PIS = nfeCompartilhado(m.pis, cst, [&] { return nfePisDe(cst); });
        imposto.COFINS = nfeCompartilhado(m.cofins, cst, [&] { return nfeCofinsDe(cst); });
        // The estimate uses the value of the operation, not the gross value that goes into vProd.
        imposto.vTotTrib = calcularValorTotaisTributos(m, produto.ncm, produto.exTipi, produto.origemMercadoria,
                                                       item.valorTotalOperacao);
        Montagem::Valores v;
        v.vProd = item.valorTotalBruto;
        v.vDesc = d;
        v.vFrete = vFrete;
        v.vOutro = vOutro;
        // The line may have no estimate, and then adds 0 to the document's total.
        v.vTotTrib = imposto.vTotTrib.value_or(0);
        if (m.config.enviarCamposReformaTributaria.value_or(false)) {
            imposto.IBSCBS = montarIbsCbs(produto, m.padrao, item.valorTotalBruto, vFrete, vOutro, d, vICMSEfet);
            if (imposto.IBSCBS && imposto.IBSCBS->gIBSCBS) {
                v.ibsCbs = true;
                // Repeats the base formula of montarIbsCbs. The two must be kept equal, or the
                // total of the bases would differ from the sum of the lines.
                const double soma = item.valorTotalBruto + vFrete + vOutro - d - vICMSEfet;
                v.vBC = soma > 0 ? nfeCentavos(soma) : 0;
                // The amounts are read back from the text already written in the group, so the
                // totals add exactly what the lines show after rounding.
                v.vIBSUF = imposto.IBSCBS->gIBSCBS->gIBSUF ? imposto.IBSCBS->gIBSCBS->gIBSUF->vIBSUF.toDouble() : 0;
                v.vIBS = imposto.IBSCBS->gIBSCBS->vIBS.toDouble();
                v.vCBS = imposto.IBSCBS->gIBSCBS->gCBS ? imposto.IBSCBS->gIBSCBS->gCBS->vCBS.toDouble() : 0;
            } else if (imposto.IBSCBS) {
                // A group without amounts adds nothing to the sums but still makes the IBS/CBS
                // total appear.
                v.ibsCbs = true;
            }
        }
        // The product is moved away here, so prod must not be used afterwards. The add-ons travel
        // as the line's additional text.
        m.adicionar(std::move(prod), Imposto(std::move(imposto)), v, nfeTextoComplementos(item));
    }

    if (m.recebimentosRS) {
        const double valor = venda.valorTotalLiquidoRecebimentos;
        // One unit at the full value of the receipts, matching what was added to totalDocumento.
        // It takes no discount.
        financeira(QStringLiteral("CFOP5949"), m.nomeLinha(QStringLiteral("Pagamento de crediário")), 1, valor, valor, 0,
                   0, 0);
    }

    for (const VendaTaxaServicoDto& taxa : venda.taxasServico) {
        if (!taxa.selecionada || (taxa.base.isDeleted())) continue;
        const double valor = taxa.valorTotal;
        // Fees have no discount of their own; this is what is left from the goods, up to the fee's
        // value.
        const double d = m.descontoCarregadoAte(valor);
        QString cfop = ConfiguracaoFiscalCfopDto::getByTipo(EnumTipoCfop::VendaCompraNormal).codigo;
        Icms icms = nfeIcmsSn102();
        if (taxa.gorjeta) {
            cfop = QStringLiteral("5949");
            // A tip changes CFOP and, on an NFC-e or for a recipient with a state registration,
            // the ICMS group too. On an NF-e to anyone else it keeps the default group. Being
            // tested first, a tip also ignores the CFOP of a referenced NF-e.
            const bool contribuinte = m.dest && m.dest->indIEDest == QStringLiteral("1");
            if (contribuinte || m.nfce()) icms = nfeIcmsSn900();
        } else if (nfeReferenciada) {
            cfop = cfopReferenciada;
        }
        const std::optional<double> vTotTrib =
            calcularValorTotaisTributos(m, QStringLiteral("00000000"), QString(), OrigemMercadoriaDto::getByCodigo(0), taxa.valor);
        Montagem::Valores v;
        v.vProd = valor;
        v.vDesc = d;
        v.vTotTrib = vTotTrib.value_or(0);
        // A product's code is its number: a fee line numbered like one would read as that product.
        m.adicionar(Prod({.cProd = QStringLiteral("TAXA-SERVICO-") + m.proximoItem(),
                          .xProd = m.nomeLinha(taxa.nome),
                          .NCM = QStringLiteral("00000000"),
                          .CFOP = cfop,
                          .uCom = QStringLiteral("UN"),
                          .qCom = 1,
                          .vUnCom = valor,
                          .vProd = valor,
                          .uTrib = QStringLiteral("UN"),
                          .qTrib = 1,
                          .vUnTrib = valor,
                          .vDesc = nfeSePositivo(d)}),
                    Imposto({.vTotTrib = vTotTrib.value_or(0),
                             .ICMS = icms,
                             .PIS = Pis(std::make_shared<PisOutr>(QStringLiteral("99"))),
                             .COFINS = Cofins(std::make_shared<CofinsOutr>(QStringLiteral("99")))}),
                    v);
    }

    if (m.taxaEntregaEmLinha) {
        // The last chance to place carried discount, after the service fees have taken their part.
        const double d = m.descontoCarregadoAte(m.taxaEntrega);
        Montagem::Valores v;
        v.vProd = m.taxaEntrega;
        v.vDesc = d;
        m.adicionar(Prod({.cProd = QStringLiteral("TAXA-ENTREGA"),
                          .xProd = m.nomeLinha(QStringLiteral("Taxa de entrega")),
                          .NCM = QStringLiteral("00000000"),
                          .CFOP = QStringLiteral("5102"),
                          .uCom = QStringLiteral("UN"),
                          .qCom = 1,
                          .vUnCom = m.taxaEntrega,
                          .vProd = m.taxaEntrega,
                          .uTrib = QStringLiteral("UN"),
                          .qTrib = 1,
                          .vUnTrib = m.taxaEntrega,
                          .vDesc = nfeSePositivo(d)}),
                    Imposto({.vTotTrib = 0.0,
                             .ICMS = nfeIcmsSn102(),
                             .PIS = Pis(std::make_shared<PisOutr>(QStringLiteral("99"))),
                             .COFINS = Cofins(std::make_shared<CofinsOutr>(QStringLiteral("99")))}),
                    v);
    }
}

// Needs the lines and their values complete. It adds what depends on the document as a whole and
// assembles the NFe; ide is received by reference and passed on to InfNFe.
NFe VendaNFeBuilder::montarFechamento(Montagem& m, Ide& ide, const Emit& emitente) const {
    const VendaDto& venda = m.venda;
    const DadosEmpresaDto& empresa = m.empresa;

    // Payments.
    const auto integrado = [](const VendaFormaPagamentoDto& f) {
        // Integrated means a transaction exists, came from an integrated terminal and was not
        // cancelled. A true result therefore also guarantees that f.transacao can be dereferenced.
        return f.transacao && f.transacao->modeloPos != EnumModeloPOS::naoIntegrado && !f.transacao->cancelada();
    };
    const QString cnpjEmpresa = nfeSemMascara(empresa.cpfCnpj);
    QList<DetPag> detPag;
    std::optional<double> vTroco;
    // Every entry that paid part of the sale counts, the return's operation entry of an exchange
    // included: the goods brought back pay for the new ones, and without them the payments of
    // an NFC-e would fall short of its total, which SEFAZ refuses. An exchange paid in full by
    // the goods brought back has no other entry, yet is no order paid on delivery.
    const QList<VendaFormaPagamentoDto> formas = venda.pagamento.formasPagamento();
    for (const VendaFormaPagamentoDto& f : venda.pagamento.todas()) {
        const bool viva = !(f.base && f.base->isDeleted());
        // An entry counts for the part that paid the sale or, when receipts are in the document,
        // for the part that settled them. One that did neither would appear as a payment of zero.
        if (!((f.valorVenda > 0 && viva) || (m.recebimentosRS && f.valorRecebimento > 0))) continue;
        const EnumFormaPagamento forma = f.formaPagamento.value_or(EnumFormaPagamento::outros);
        const bool eIntegrado = integrado(f);
        const QString tPag = tPagFromFormaPagamento(forma, eIntegrado, empresa);
        DetPag::Args a;
        a.indPag = EnumFormaPagamentoExtension::isFlutuante(forma) ? QStringLiteral("1") : QStringLiteral("0");
        a.tPag = tPag;
        if (tPag == QStringLiteral("99")) a.xPag = EnumFormaPagamentoExtension::descricao(forma);
        // Code "91" is written with 0. Otherwise an entry with 50.00 for the sale and 30.00 for
        // receipts gives 80.00 if receipts are in the document and 50.00 if not, following the
        // same rule as totalDocumento.
        a.vPag = tPag == QStringLiteral("91") ? 0 : f.valorVenda + (m.recebimentosRS ? f.valorRecebimento : 0);
        const bool cartao = EnumFormaPagamentoExtension::isCartao(forma);
        // Every card payment gets the card group, integrated or not, but pix gets it only when
        // integrated.
        if (cartao || (forma == EnumFormaPagamento::pix && eIntegrado)) {
            Card::Args c;
            c.tpIntegra = eIntegrado ? QStringLiteral("1") : QStringLiteral("2");
            // The brand is written with two digits: 1 becomes "01".
            if (cartao && f.bandeiraCartao)
                c.tBand = QStringLiteral("%1").arg(EnumBandeiraCartaoHelper::value(*f.bandeiraCartao), 2, 10,
                                                   QLatin1Char('0'));
            // Falls back to the NSU when the authorization code is blank, so an integrated payment
            // keeps something to be traced by.
            if (f.transacao)
                c.cAut = !f.transacao->codigoAutorizacao.trimmed().isEmpty() ? f.transacao->codigoAutorizacao
                                                                              : f.transacao->nsuTransacao;
            c.CNPJ = nfeSemMascara(f.cnpjInstituicaoFinanceira);
            // The receiving company is named only when its document has fourteen digits, so one
            // registered with a CPF leaves the field out.
            if (cnpjEmpresa.size() == 14) c.CNPJReceb = cnpjEmpresa;
            if (f.transacao) c.idTermPag = f.transacao->serialDispositivo;
            a.card = Card(c);
        }
        detPag << DetPag(a);
    }
    // Recorded payments decide this branch, even if none of them counted. The other branch assumes
    // nothing was recorded yet and derives the payment from what was agreed for the delivery.
    if (!detPag.isEmpty() || !formas.isEmpty()) {
        if (venda.valorTroco > 0) vTroco = venda.valorTroco;
    } else {
        const std::optional<VendaDeliveryPagamento> entrega = venda.delivery ? venda.delivery->pagamento : std::nullopt;
        const std::optional<EnumDeliveryFormaPagamentoEntrega> metodo =
            entrega ? entrega->formaPagamentoEntrega : std::nullopt;
        // Anything other than card or pix, including no agreed method, is declared as cash.
        const EnumFormaPagamento forma = metodo == EnumDeliveryFormaPagamentoEntrega::cartao ? EnumFormaPagamento::cartaoCredito
                                         : metodo == EnumDeliveryFormaPagamentoEntrega::pix  ? EnumFormaPagamento::pix
                                                                                             : EnumFormaPagamento::dinheiro;
        // Only a change-for amount that is money handed over counts: a stale or outgrown one
        // would declare money never handed, a change never given, or payments below the total.
        const double troco = venda.dinheiroNaEntrega();
        // The customer's money pays the sale's total, receipts and goods brought back included,
        // while SEFAZ holds the payments to the document's total, the goods' net: the part of
        // the money that settles receipts is not the document's. As the exchange's own entry
        // does at the counter, the goods brought back settle the receipts first, then the goods,
        // never past the document's total (what they are worth beyond it went back to the
        // customer in money); the money pays the rest, and its change is its own.
        const double recebimentos = m.recebimentosRS ? 0 : venda.valorTotalLiquidoRecebimentos;
        // Worked through: goods 40.00, receipts 30.00 outside the document, goods brought back
        // 50.00. The returns settle the 30.00 first and 20.00 remains for the goods; the customer
        // pays the other 20.00 in money. The declared payments are 20.00 and 20.00, which add up
        // to the document's 40.00.
        const double devolucoesNosRecebimentos = std::min(venda.valorTotalLiquidoDevolucoes, recebimentos);
        const double devolucoes = std::min(venda.valorTotalLiquidoDevolucoes - devolucoesNosRecebimentos, m.totalDocumento);
        // Nothing has gone through a terminal at this point, so the payment is declared as not
        // integrated, and a card carries only that indication.
        const auto pagamentoNaEntrega = [&](EnumFormaPagamento formaPaga, double valor) {
            DetPag::Args a;
            a.indPag = QStringLiteral("0");
            a.tPag = tPagFromFormaPagamento(formaPaga, false, empresa);
            if (a.tPag == QStringLiteral("99")) a.xPag = EnumFormaPagamentoExtension::descricao(formaPaga);
            a.vPag = nfeCentavos(valor);
            if (formaPaga == EnumFormaPagamento::cartaoCredito) a.card = Card({.tpIntegra = QStringLiteral("2")});
            detPag << DetPag(a);
        };
        // Goods brought back that pay the whole order leave no money to declare: a payment of
        // 0,00 beside theirs is no payment.
        const double dinheiro = (troco > 0 ? troco : venda.valorTotal) - (recebimentos - devolucoesNosRecebimentos);
        // 0.005 is half a cent, below which an amount would round to 0.00. When both amounts are
        // that small the money entry is still written, so the payment list is not left empty.
        if (dinheiro >= 0.005 || devolucoes < 0.005) pagamentoNaEntrega(forma, dinheiro);
        if (devolucoes >= 0.005) pagamentoNaEntrega(EnumFormaPagamento::devolucao, devolucoes);
        if (troco > 0) vTroco = venda.trocoNaEntrega();
    }

    // Totals, from the lines' written values; vNF is the sale's own total.
    ICMSTot::Args t;
    double vTotTrib = 0;
    bool ibsCbs = false;
    double vBCIBSCBS = 0, vIBSUF = 0, vIBS = 0, vCBS = 0;
    // Sums only what the lines declared, so each total can be checked against them.
    for (const Montagem::Valores& v : m.valores) {
        t.vProd += v.vProd;
        t.vDesc += v.vDesc;
        t.vFrete += v.vFrete;
        t.vOutro += v.vOutro;
        vTotTrib += v.vTotTrib;
        ibsCbs = ibsCbs || v.ibsCbs;
        vBCIBSCBS += v.vBC;
        vIBSUF += v.vIBSUF;
        vIBS += v.vIBS;
        vCBS += v.vCBS;
    }
    // Adding many doubles leaves tiny residues, so each sum is rounded once more at the end.
    t.vProd = nfeCentavos(t.vProd);
    t.vDesc = nfeCentavos(t.vDesc);
    t.vFrete = nfeCentavos(t.vFrete);
    t.vOutro = nfeCentavos(t.vOutro);
    // Taken from the sale instead of being recomputed from the sums above, so a value that misses
    // a line shows up as a difference between vNF and those sums.
    t.vNF = m.totalDocumento;
    t.vTotTrib = nfeCentavos(vTotTrib);
    std::optional<IbsCbsTot> ibsCbsTot;
    // Requires the configuration flag and at least one line with the group, even a group without
    // amounts, in which case the totals are zero.
    if (m.config.enviarCamposReformaTributaria.value_or(false) && ibsCbs)
        ibsCbsTot = IbsCbsTot(nfeCentavos(vBCIBSCBS), GIbsTot(nfeCentavos(vIBS), GIbsUfTot(nfeCentavos(vIBSUF)), GIbsMunTot()),
                              GCbsTot(nfeCentavos(vCBS)));

    // Transport: a delivery to the address is carried by the company itself.
    Transp transp(QStringLiteral("9"));
    if (venda.isEntregaEndereco()) {
        const EnderecoDto& e = empresa.endereco;
        transp = Transp(QStringLiteral("3"),
                        Transporta({.CNPJ = cnpjEmpresa,
                                    .xNome = empresa.razaoSocial,
                                    .IE = nfeSemMascara(empresa.inscricaoEstadual),
                                    .xEnder = e.logradouro + QStringLiteral(", ") + e.numero + QStringLiteral(", ") + e.complemento,
                                    .xMun = e.cidade ? e.cidade->descricao : QString(),
                                    .UF = m.uf}));
    }

    // Additional information.
    QStringList cpl{QStringLiteral("Nota fiscal referente à venda número ") + venda.codigoVendaDisplay() + QStringLiteral(".")};
    if (m.nfce()) {
        cpl << QStringLiteral("DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL.")
            << QStringLiteral("NÃO GERA DIREITO A CRÉDITO FISCAL DE IPI.");
        // With no recipient there is no address group, so the delivery address goes into the free
        // text for whoever delivers.
        if (!m.dest && venda.tipoVenda == EnumTipoVenda::delivery && venda.delivery &&
            venda.delivery->tipoEntrega == EnumDeliveryTipoEntrega::entregaNoEndereco && venda.cliente &&
            venda.cliente->endereco)
            cpl << QStringLiteral("# ") + venda.cliente->endereco->enderecoCompleto().toUpper() + QStringLiteral(".");
    } else {
        if (m.referenciada)
            cpl << QStringLiteral("Nota fiscal ref. N° ") + QString::number(m.referenciada->numero) +
                       QStringLiteral(" série ") + QString::number(m.referenciada->serie) + QStringLiteral(" emitida em ") +
                       m.referenciada->dataHoraEmissao.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral(".");
        // The test on the net value also keeps the division below from dividing by zero. Taxes of
        // 11.10 on a sale of 50.00 are shown as 22,20%, with a decimal comma.
        if (*t.vTotTrib > 0 && venda.valorTotalLiquido > 0) {
            const double p = DoubleExtension::evenRound(100 * *t.vTotTrib / venda.valorTotalLiquido);
            cpl << QStringLiteral("Valor Aproximado dos Tributos ") + DoubleExtension::money(*t.vTotTrib) +
                       QStringLiteral(" (") + QString::number(p, 'f', 2).replace(u'.', u',') + QStringLiteral("%).");
        }
    }
    if (!m.config.informacoesAdicionais.trimmed().isEmpty()) cpl << m.config.informacoesAdicionais;
    QList<ObsCont> obsCont;
    if (m.uf == QStringLiteral("RS")) {
        for (const VendaFormaPagamentoDto& f : formas) {
            if (!f.formaPagamento || EnumFormaPagamentoExtension::isOperacao(*f.formaPagamento) ||
                *f.formaPagamento != EnumFormaPagamento::pix)
                continue;
            // An integrated pix with an NSU adds two notes, the flag and the identifier; any other
            // pix adds only the flag with "1".
            if (integrado(f) && !f.transacao->nsuTransacao.isEmpty())
                obsCont << ObsCont(QStringLiteral("tPix"), QStringLiteral("0"))
                        << ObsCont(QStringLiteral("idPix"), f.transacao->nsuTransacao);
            else
                obsCont << ObsCont(QStringLiteral("tPix"), QStringLiteral("1"));
        }
        // Keeps at most the first ten notes, the limit of the layout for this group.
        obsCont = obsCont.mid(0, 10);
    }

    std::optional<InfIntermed> intermed;
    // Same condition as indIntermed in montarNFe.
    if (venda.isIFood() && m.ifood && !m.ifood->merchantId.trimmed().isEmpty()) intermed = InfIntermed(m.ifood->merchantId);

    QStringList destinatarios;
    const QString docNota = nfeSemMascara(venda.cpfCnpjNotaFiscal);
    const QString docCliente =
        venda.cliente ? nfeSemMascara(!venda.cliente->cpfCliente.isEmpty() ? venda.cliente->cpfCliente : venda.cliente->cnpjCliente)
                      : QString();
    // Blank documents are dropped, so the list may be empty when the sale identifies nobody.
    for (const QString& doc : {docNota, docCliente})
        if (!doc.isEmpty()) destinatarios << doc;
    const QList<AutXML> autXML =
        NfeEmpresaEmitente::autorizadosXml(d_.autorizacaoObterXmlRepository->getCpfCnpjs(), destinatarios);

    // One helper, tied to the infNFe element and the certificate, is used both by the NFe and by
    // the NFC-e supplement.
    const SignatureHelper assinatura(QStringLiteral("infNFe"), m.certificado, true);
    NFe nfe;
    // Only an NFC-e has the QR code supplement. The version defaults to 2 exactly as in the CSC
    // check of montarNFe; with different defaults a document could pass that check and still lack
    // its CSC.
    if (m.nfce())
        nfe.infNFeSupl = InfNFeSupl({.urlQrCode = m.endpoint.enderecoQrcode,
                                     .urlChave = m.endpoint.enderecoDanfe,
                                     .versaoQrCode = EnumVersaoQrCodeHelper::value(
                                         m.config.versaoQrCode.value_or(EnumVersaoQrCode::versao2)),
                                     .idCsc = m.config.idCsc.value_or(0),
                                     .csc = m.config.csc,
                                     .signatureHelper = assinatura});
    nfe.infNFe = InfNFe(ide, {.emitente = emitente,
                              .dest = m.dest,
                              .autXML = autXML,
                              .det = m.det,
                              .total = Total(ICMSTot(t), ibsCbsTot),
                              .transp = transp,
                              .pag = Pag(detPag, vTroco),
                              .infIntermed = intermed,
                              .infAdic = InfAdic(cpl.join(u' '), obsCont)});
    nfe.signatureHelper = assinatura;

    // Has to come last: it needs the access key, which is obtained from the InfNFe built above.
    nfe.infNFe->infRespTec =
        ResponsavelTecnicoSettings::infRespTec(d_.contexto.responsavelTecnico, m.uf, m.config.ambiente, nfe.infNFe->chaveAcesso());
    return nfe;
}
