/*
 * Turns a saved supplier return into one of two NF-e trees: the return of the goods, or the
 * reimbursement of their ICMS-ST. Both public builders start with montarBase, which checks the
 * settings, company, certificate and supplier and fills a Base. They then set the nature and
 * purpose of their own document, build the lines and the totals, and pass everything to fechar,
 * which assembles the tree with payment, signature helper and technical responsible. Amounts are
 * rounded per line and added as whole cents, so that a total equals the sum of what the lines
 * show.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/services/devolucao_fornecedor_nfe_builder.h"

#include <QRandomGenerator>

#include "app/modules/administrativo/nfe_config/exceptions/nfe_config_not_configured_exception.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/nfe_emissao_desabilitada_exception.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/exc_dados_empresa_invalido.h"
#include "app/modules/nota_fiscal/services/contexto_sefaz.h"
#include "app/modules/nota_fiscal/utils/nfe_empresa_emitente.h"
#include "app/shared/time/clock.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins_outr.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn102.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn500.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn900.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_outr.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/ide/ref_nfe.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/utils/gtin_utils.h"
#include "pkg_utils/utils/uf.h"

namespace devolucao_fornecedor_nfe_builder {
namespace {

// On a homologation document this text takes the place of the recipient's name, and the next one
// that of the first line's product description.
const QString kHomologacao = QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
const QString kHomologacaoProduto = QStringLiteral("NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");

// The states whose return carries the ICMS-ST as other expenses instead of in its ICMS group.
bool stEmOutrasDespesas(const QString& uf) {
    // Tested with the issuing company's state in upper case. A company in SP moves the ST to other
    // expenses, while one in MG, which is not listed, keeps it in the ICMS group.
    static const QStringList ufs{"AC", "AL", "AM", "AP", "DF", "ES", "MS", "PA", "PR", "RN", "RO", "RR", "RS", "SC", "SP", "TO"};
    return ufs.contains(uf);
}

// Comparing two documents, or telling a CNPJ from a CPF by its length, works only once the
// punctuation is gone.
QString semMascara(const QString& documento) { return StringExtension::removerMaskCpfCnpj(documento); }
double cents(double valor) { return DoubleExtension::toRound(valor, 2); }
// Zero and negative amounts become an empty optional, so the field is left unset instead of
// written as 0; 3.456 becomes 3.46.
std::optional<double> sePositivo(double valor) { return valor > 0 ? std::optional<double>(cents(valor)) : std::nullopt; }

// The amounts each built line writes, summed as whole cents.
struct Totais {
    // Integers keep the sums exact: adding 0.10 and 0.20 as doubles can drift in the last digit,
    // while 10 + 20 cents is 30.
    qint64 vProd = 0, vFrete = 0, vSeg = 0, vDesc = 0, vOutro = 0, vBC = 0, vICMS = 0, vBCST = 0, vST = 0, vFCPST = 0,
           vIPIDevol = 0;
    // An empty optional counts as 0, so optional line fields can be added without a test at the
    // call.
    static qint64 c(const std::optional<double>& v) { return v ? DoubleExtension::toCents(*v) : 0; }
};

}  // namespace
}  // namespace devolucao_fornecedor_nfe_builder

// What montarBase hands to the two builders and they hand on to fechar. The ide and dest members
// are kept as Args, not as finished elements, because the builders still add to ide (natOp,
// finNFe, tpNF, nfRef) before fechar constructs the Ide from it.
struct DevolucaoFornecedorNfeBuilder::Base {
    NfeConfigDto config;
    DadosEmpresaDto empresa;
    QString uf;
    // The supplier's state as stored, and whether both are known and differ.
    QString ufFornecedor;
    bool outraUF = false;
    bool homologacao = false;
    Certificate certificado;
    Ide::Args ide;
    Emit emitente;
    QString documentoFornecedor;
    Dest::Args dest;
};

NfeConfigDto DevolucaoFornecedorNfeBuilder::nfeConfig() const {
    // A callback that is not set counts the same as one that returns nothing: both fall through to
    // the repository.
    std::optional<NfeConfigDto> config = d_.nfeConfig ? d_.nfeConfig() : std::nullopt;
    if (!config) config = d_.nfeConfigRepository->get();
    if (!config) throw NFeConfigNotConfiguredException(ContextoSefaz::kSemConfiguracao);
    return *config;
}

// Validates in order and throws at the first failure, so a caller gets either a complete Base or
// an exception. devolucaoDeMercadoria adds two demands that the reimbursement doesn't make: the
// enabled setting and a supplier address.
DevolucaoFornecedorNfeBuilder::Base DevolucaoFornecedorNfeBuilder::montarBase(const DevolucaoFornecedorDto& devolucao,
                                                                             bool devolucaoDeMercadoria) const {
    using namespace devolucao_fornecedor_nfe_builder;
    Base b;
    b.config = nfeConfig();
    // An absent setting counts as disabled here, because of value_or(false).
    if (devolucaoDeMercadoria && !b.config.nfcHabilitada.value_or(false)) throw NfeEmissaoDesabilitadaException();
    const std::optional<DadosEmpresaDto> empresa = d_.dadosEmpresaRepository->get();
    if (!empresa) throw ExcDadosEmpresaInvalido(QStringLiteral("Os dados da empresa não foram cadastrados."));
    // The city must be present because it is dereferenced just below, and the issuer's state and
    // the cMunFG code both come from it.
    if (empresa->endereco.incompleto() || !empresa->endereco.cidade)
        throw ExcDadosEmpresaInvalido(QStringLiteral("O endereço da empresa não está preenchido."));
    b.empresa = *empresa;
    const CidadeDto& cidade = *empresa->endereco.cidade;
    b.uf = cidade.siglaEstado.toUpper();
    b.homologacao = b.config.ambiente == EnumAmbiente::homologacao;

    // The bound is exclusive, so the highest draw is 99999998 and the number fits the eight digits
    // of cNF.
    const quint32 aleatorio = d_.aleatorio ? d_.aleatorio(99999999) : QRandomGenerator::system()->bounded(99999999u);
    // Takes the higher of the last stored number of the series and the last number in the
    // settings, then adds one: stored 120 and configured 118 give 121. Without the callback the
    // stored side counts as 0. The number isn't reserved here, so two builds with nothing stored
    // in between get the same one.
    const qint64 numero = std::max(d_.ultimoNumero ? d_.ultimoNumero(b.config.serieNfe) : 0, b.config.ultimoNumeroNfe) + 1;
    // Fetched before any line is built, so that a missing certificate stops the work early; fechar
    // needs it for the signature helper.
    const std::optional<Certificate> certificado = d_.certificado ? d_.certificado() : std::nullopt;
    if (!certificado) throw AppException(QStringLiteral("Certificado digital não encontrado."));
    b.certificado = *certificado;

    // A state that asks for the technical responsible's CSRT gets no document without it.
    ResponsavelTecnicoSettings::verificarCsrt(d_.responsavelTecnico, b.uf, b.config.ambiente);

    const std::optional<FornecedorDto>& fornecedor = devolucao.fornecedor;
    // Stays empty if the supplier, the address or the city is missing. The supplier itself is only
    // required further down, so this expression has to cope with its absence.
    b.ufFornecedor = fornecedor && fornecedor->endereco && fornecedor->endereco->cidade ? fornecedor->endereco->cidade->siglaEstado
                                                                                         : QString();
    // An unknown state on either side gives false, and the document is then treated as one within
    // the state. The supplier's side is put in upper case for this comparison only; ufFornecedor
    // keeps the stored spelling.
    b.outraUF = !b.uf.isEmpty() && !b.ufFornecedor.isEmpty() && b.uf != b.ufFornecedor.toUpper();
    const QString cMun = QString::number(cidade.codigoCidade.value_or(0));

    Ide::Args& a = b.ide;
    const std::optional<UF> estado = UF::getBySigla(b.uf);
    // A state that UF doesn't know leaves cUF empty instead of throwing.
    a.cUF = estado ? QString::number(estado->codigo()) : QString();
    // Padded with zeros on the left to eight digits: 1234 becomes 00001234.
    a.cNF = QStringLiteral("%1").arg(aleatorio, 8, 10, QLatin1Char('0'));
    a.mod = QStringLiteral("55");
    a.serie = QString::number(b.config.serieNfe);
    a.nNF = QString::number(numero);
    a.dhEmi = Clock::current().now();
    a.tpNF = QStringLiteral("1");
    // Follows outraUF, as the default CFOP of the goods lines does, so the destination indicator
    // and the CFOP agree on whether the operation crosses a state border.
    a.idDest = b.outraUF ? QStringLiteral("2") : QStringLiteral("1");
    a.cMunFG = cMun;
    a.tpImp = QStringLiteral("1");
    a.tpEmis = QStringLiteral("1");
    a.tpAmb = QString::number(int(b.config.ambiente));
    a.indFinal = QStringLiteral("0");
    a.indPres = QStringLiteral("9");
    a.indIntermed = QStringLiteral("0");
    a.verProc = d_.versaoApp ? d_.versaoApp() : QString();

    b.emitente = NfeEmpresaEmitente::emitente(*empresa, b.uf, b.config.codigoRegimeTributario);

    // The code above tests fornecedor before each use; the code below dereferences it directly and
    // depends on this check.
    if (!fornecedor)
        throw AppException(QStringLiteral("Fornecedor não informado.\nSelecione o fornecedor para emitir a nota fiscal."));
    b.documentoFornecedor = semMascara(fornecedor->cpfCnpj);
    // Both sides are compared without punctuation, so a difference in formatting alone can't let
    // the company issue to itself.
    if (b.documentoFornecedor == semMascara(empresa->cpfCnpj))
        throw AppException(QStringLiteral("Destinatário da nota fiscal não pode ser o mesmo do emitente.\nPor favor selecione outro fornecedor"));
    // The reimbursement may go on without an address, in which case enderDest is left unset below.
    if (devolucaoDeMercadoria && !fornecedor->endereco)
        throw AppException(QStringLiteral(
            "Endereço do fornecedor não informado.\nPor favor cadastre o endereço do fornecedor para emitir a nota fiscal."));

    // The supplier's state registration tells its kind: a contributor, an exempt one, or none.
    const QString ie = fornecedor->inscricaoEstadual.trimmed();
    // Case is ignored, so "Isento" is recognised as well as "ISENTO".
    const bool isento = ie.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0;
    // A document of 14 characters fills CNPJ and one of any other length fills CPF, so exactly one
    // of the two fields is set.
    Dest::Args& dest = b.dest;
    (b.documentoFornecedor.size() == 14 ? dest.CNPJ : dest.CPF) = b.documentoFornecedor;
    dest.xNome = b.homologacao ? kHomologacao : fornecedor->nomeFantasia;
    // An empty registration gives 9, "ISENTO" gives 2 and any other text gives 1. The registration
    // itself is written only in the last case.
    dest.indIEDest = ie.isEmpty() ? QStringLiteral("9") : isento ? QStringLiteral("2") : QStringLiteral("1");
    if (!ie.isEmpty() && !isento) dest.IE = ie;
    if (fornecedor->endereco) {
        // An address without a city still yields the element, with the city code, city name and
        // state empty. The CEP loses its hyphen: 12345-678 becomes 12345678.
        const EnderecoDto& ef = *fornecedor->endereco;
        dest.enderDest = EnderDest({.xLgr = ef.logradouro,
                                    .nro = ef.numero,
                                    .xCpl = ef.complemento,
                                    .xBairro = ef.bairro,
                                    .cMun = ef.cidade ? QString::number(ef.cidade->codigoCidade.value_or(0)) : QString(),
                                    .xMun = ef.cidade ? ef.cidade->descricao : QString(),
                                    .UF = ef.cidade ? ef.cidade->siglaEstado : QString(),
                                    .CEP = QString(ef.cep).remove(u'-'),
                                    .fone = fornecedor->fone});
    }
    return b;
}

// The last step of both documents. It takes the Base by reference after the builder has completed
// b.ide; changes made to b.ide after this call no longer reach the document.
NFe DevolucaoFornecedorNfeBuilder::fechar(Base& b, InfNFe::Args args) const {
    using namespace devolucao_fornecedor_nfe_builder;
    args.autXML << NfeEmpresaEmitente::autorizadosXml(d_.autorizadosXml ? d_.autorizadosXml() : QStringList(),
                                                      {b.documentoFornecedor});
    args.emitente = b.emitente;
    args.dest = Dest(b.dest);
    args.transp = Transp(QStringLiteral("9"));
    // Neither document charges anything, so the single payment entry has the value 0.
    args.pag = Pag({DetPag({.indPag = QStringLiteral("0"), .tPag = QStringLiteral("90"), .vPag = 0})});
    Ide ide(b.ide);
    NFe nfe;
    // args is moved from here and must not be read afterwards. infNFe has to exist before the next
    // statements, since the access key for infRespTec is asked from it.
    nfe.infNFe = InfNFe(ide, std::move(args));
    nfe.signatureHelper = SignatureHelper(QStringLiteral("infNFe"), b.certificado, true);
    // Set last because it takes the access key of the finished infNFe, which in turn depends on
    // the identification and the issuer.
    nfe.infNFe->infRespTec =
        ResponsavelTecnicoSettings::infRespTec(d_.responsavelTecnico, b.uf, b.config.ambiente, nfe.infNFe->chaveAcesso());
    return nfe;
}

// Works in passes: collect the live lines and those without a link, check every CSOSN, then build.
// Nothing is built until all lines have passed, and the loop that builds can rely on what the
// checks established.
NFe DevolucaoFornecedorNfeBuilder::montarNFeDevolucao(const DevolucaoFornecedorDto& devolucao) const {
    using namespace devolucao_fornecedor_nfe_builder;
    Base b = montarBase(devolucao, true);
    // The nature and the purpose are what montarBase leaves open; they must be in b.ide before
    // fechar reads it.
    b.ide.natOp = QStringLiteral("Devolução");
    b.ide.finNFe = QStringLiteral("4");
    const bool outraUF = b.outraUF;
    const bool homologacao = b.homologacao;
    const NfeConfigDto& config = b.config;

    // Pointers into devolucao.itens, which is const and outlives them, so the DTOs aren't copied.
    QList<const DevolucaoFornecedorItemDto*> itens;
    QString semVinculo;
    for (const DevolucaoFornecedorItemDto& item : devolucao.itens) {
        // A line without base fields has never been marked deleted and counts as live.
        if (item.base && item.base->isDeleted()) continue;
        itens << &item;
        // Offending items are gathered before throwing, so the operator sees all the unlinked
        // products in one message.
        if (item.chaveAcesso.trimmed().isEmpty()) semVinculo += QStringLiteral("- ") + item.produto.descricao + u'\n';
    }
    if (!semVinculo.isEmpty()) throw AppException(QStringLiteral("Os itens abaixo estão sem vínculo:\n") + semVinculo);
    // Besides limiting the codes to three, this guarantees that sitTribIcms is present: a line
    // without one yields an empty code and is refused. The building loop dereferences it with no
    // further test, and its last branch can only mean 900.
    for (const DevolucaoFornecedorItemDto* item : itens) {
        const QString csosn = item->sitTribIcms ? item->sitTribIcms->codigo : QString();
        if (csosn != QLatin1String("102") && csosn != QLatin1String("500") && csosn != QLatin1String("900"))
            throw AppException(QStringLiteral("CSOSN inválida para devolução."));
    }

    const bool stEmOutro = stEmOutrasDespesas(b.uf);
    QList<Det> det;
    Totais t;
    for (const DevolucaoFornecedorItemDto* item : itens) {
        const ProdutoDto& produto = item->produto;
        // The first valid barcode in the product's order is used for both cEAN and cEANTrib. With
        // no valid one, both stay null.
        QString gtin;
        for (const ProdCodBarrasDto& codigo : produto.codigosBarras)
            if (GTINUtils::isValid(codigo.codigoBarra)) {
                gtin = codigo.codigoBarra;
                break;
            }
        // Rounded once here, and the same value goes to the line and to the total: 3 units at
        // 2.333 give 6.999, written and added as 7.00.
        const double vProd = cents(item->quantidade * item->precoUnitario);
        // In the states listed by stEmOutrasDespesas, an ST of 10.00 and an FCP-ST of 2.00 become
        // 12.00 of other expenses. Elsewhere the line's own vOutros is used.
        const std::optional<double> vOutro =
            sePositivo(stEmOutro ? item->vIcmsSt.value_or(0) + item->vFcpSt.value_or(0) : item->vOutros.value_or(0));
        Prod::Args p;
        p.cProd = produto.codigoProduto ? QString::number(*produto.codigoProduto) : QString();
        p.cEAN = gtin;
        p.cEANTrib = gtin;
        // det is empty only while the first line is being built, so only that line gets the
        // homologation text.
        p.xProd = homologacao && det.isEmpty() ? kHomologacaoProduto : produto.descricao;
        // Only a MEI company gets the zeros in place of a blank NCM; under the other regimes the
        // stored value passes unchanged.
        p.NCM = produto.ncm.trimmed().isEmpty() && config.codigoRegimeTributario == EnumTipoCrtNotaFiscal::MEI
                    ? QStringLiteral("00000000")
                    : produto.ncm;
        p.CEST = produto.cest;
        p.EXTIPI = produto.exTipi;
        // The line's own CFOP wins. Without one, outraUF chooses 6202 for another state and 5202
        // for the same state.
        p.CFOP = item->cfop ? item->cfop->codigo : (outraUF ? QStringLiteral("6202") : QStringLiteral("5202"));
        // One unit, quantity and price serve for both the commercial and the taxable fields, as
        // the return's lines are imported from the invoice's taxable ones.
        p.uCom = p.uTrib = item->unidade;
        p.qCom = p.qTrib = item->quantidade;
        p.vUnCom = p.vUnTrib = item->precoUnitario;
        p.vProd = vProd;
        p.vFrete = sePositivo(item->vFrete.value_or(0));
        p.vDesc = sePositivo(item->vDesc.value_or(0));
        p.vSeg = sePositivo(item->vSeg.value_or(0));
        p.vOutro = vOutro;

        const QString orig = QString::number(item->origemMercadoria ? item->origemMercadoria->codigo : 0);
        const QString csosn = item->sitTribIcms->codigo;
        std::shared_ptr<IcmsItem> icms;
        // The groups for 102 and 500 are built without amounts, so these lines add nothing to the
        // ICMS, ST and FCP-ST totals. Only the 900 branch touches those sums.
        if (csosn == QLatin1String("102")) {
            icms = std::make_shared<IcmsSn102>(csosn, orig);
        } else if (csosn == QLatin1String("500")) {
            icms = std::make_shared<IcmsSn500>(csosn, orig, IcmsSn500::Args{});
        } else {
            IcmsSn900::Args g{.modBC = QStringLiteral("3"),
                              .modBCST = QStringLiteral("4"),
                              .vBC = cents(item->vBc.value_or(0)),
                              .pRedBC = item->pRedBc.value_or(0),
                              .pICMS = item->pIcms.value_or(0),
                              .vICMS = cents(item->vIcms.value_or(0)),
                              .pMVAST = 0};
            // The ST is already in vOutro for these states. Writing it here too would count it
            // twice in vNF, which adds both vOutro and vST.
            if (stEmOutro) {
                g.vBCST = g.pICMSST = g.vICMSST = 0;
            } else {
                g.vBCST = cents(item->vBcSt.value_or(0));
                g.pICMSST = item->pIcmsSt.value_or(0);
                g.vICMSST = cents(item->vIcmsSt.value_or(0));
                // The three FCP-ST fields are set together or not at all, depending on a rate
                // other than 0. Left empty, vFCPST counts as 0 in the total.
                if (item->pFcpSt && *item->pFcpSt != 0) {
                    g.vBCFCPST = cents(item->vBcFcpSt.value_or(0));
                    g.pFCPST = item->pFcpSt;
                    g.vFCPST = cents(item->vFcpSt.value_or(0));
                }
            }
            // The sums read the group's own fields after rounding, not the item's raw values. A
            // new amount in g must be added from g as well, or the total would stop matching the
            // lines.
            t.vBC += Totais::c(g.vBC);
            t.vICMS += Totais::c(g.vICMS);
            t.vBCST += Totais::c(g.vBCST);
            t.vST += Totais::c(g.vICMSST);
            t.vFCPST += Totais::c(g.vFCPST);
            icms = std::make_shared<IcmsSn900>(csosn, orig, g);
        }
        std::optional<ImpostoDevol> impostoDevol;
        // The element is added only for an IPI above 0. A line without a stored percentage is
        // taken as returned in full, 100.
        if (item->vIpiDevol.value_or(0) > 0) {
            impostoDevol = ImpostoDevol(item->pDevol.value_or(100), IpiDevol(cents(*item->vIpiDevol)));
            t.vIPIDevol += Totais::c(cents(*item->vIpiDevol));
        }
        t.vProd += Totais::c(vProd);
        t.vFrete += Totais::c(p.vFrete);
        t.vSeg += Totais::c(p.vSeg);
        t.vDesc += Totais::c(p.vDesc);
        t.vOutro += Totais::c(p.vOutro);
        // Numbered by position among the live lines, so a deleted one leaves no gap: with the
        // second of three deleted, the third becomes item 2. dfeReferenciado ties the line to the
        // purchase invoice by access key and, when known, by the item number there.
        det << Det({.nItem = QString::number(det.size() + 1),
                    .prod = Prod(p),
                    .imposto = Imposto({.ICMS = Icms(icms),
                                        .PIS = Pis(std::make_shared<PisOutr>(QStringLiteral("99"))),
                                        .COFINS = Cofins(std::make_shared<CofinsOutr>(QStringLiteral("99")))}),
                    .impostoDevol = impostoDevol,
                    .dfeReferenciado = DFeReferenciado(item->chaveAcesso,
                                                       item->numeroItemNfe ? QString::number(*item->numeroItemNfe) : QString())});
    }

    const auto reais = [](qint64 centavos) { return double(centavos) / 100; };
    ICMSTot::Args total;
    total.vProd = reais(t.vProd);
    total.vFrete = reais(t.vFrete);
    total.vSeg = reais(t.vSeg);
    total.vDesc = reais(t.vDesc);
    total.vOutro = reais(t.vOutro);
    total.vBC = reais(t.vBC);
    total.vICMS = reais(t.vICMS);
    total.vBCST = reais(t.vBCST);
    total.vST = reais(t.vST);
    total.vFCPST = reais(t.vFCPST);
    total.vIPIDevol = reais(t.vIPIDevol);
    // ICMS isn't added, since it is contained in the price; ST, FCP-ST and the returned IPI come
    // on top. Products of 100.00, freight of 10.00, ST of 5.00 and a discount of 3.00 give 112.00.
    // The sum is done in cents and converted once.
    total.vNF = reais(t.vProd + t.vFrete + t.vSeg + t.vOutro + t.vST + t.vFCPST + t.vIPIDevol - t.vDesc);

    return fechar(b, {.det = det,
                      .total = Total(ICMSTot(total)),
                      .infAdic = InfAdic(devolucao.infCpl.isEmpty() ? QStringLiteral("Devolução de mercadoria para fornecedor.")
                                                                    : devolucao.infCpl)});
}

namespace devolucao_fornecedor_nfe_builder {
namespace {

// What the reimbursement explains of itself, by the states involved, compared as stored.
QString infCplRessarcimento(const QList<const DevolucaoFornecedorItemDto*>& itens, const QString& ufEmpresa,
                            const QString& ufFornecedor) {
    // The lines that carry ST. They decide whether a state's own text is used at all, and all the
    // texts below except the one for MA draw on them alone.
    QList<const DevolucaoFornecedorItemDto*> st;
    for (const DevolucaoFornecedorItemDto* item : itens)
        if (item->vIcmsSt.value_or(0) > 0) st << item;
    if (st.isEmpty()) return QStringLiteral("Ressarcimento de ICMS-ST.");
    // In the cents each line was written with, as the document's own amounts.
    const auto soma = [](const QList<const DevolucaoFornecedorItemDto*>& lista, std::optional<double> DevolucaoFornecedorItemDto::*campo) {
        // campo is a pointer to a member, so one helper serves both the base and the value of the
        // ST. A line without the value adds 0.
        qint64 total = 0;
        for (const DevolucaoFornecedorItemDto* item : lista) total += DoubleExtension::toCents((item->*campo).value_or(0));
        return DoubleExtension::moneyWithoutSymbol(double(total) / 100);
    };
    const auto notas = [&st] {
        QStringList lista;
        for (const DevolucaoFornecedorItemDto* item : st)
            lista << QStringLiteral("NF %1/%2").arg(item->numeroNfe ? QString::number(*item->numeroNfe) : QString(),
                                                    item->serieNfe ? QString::number(*item->serieNfe) : QString());
        return lista.join(QStringLiteral("; "));
    };
    // Tested before the supplier's state, so a company in MG buying from PI, PB or MA gets this
    // text and not the one of that state.
    if (ufEmpresa == QLatin1String("MG") && ufEmpresa != ufFornecedor) {
        QStringList periodos, chaves;
        for (const DevolucaoFornecedorItemDto* item : st)
            if (!item->chaveAcesso.isEmpty() && !chaves.contains(item->chaveAcesso)) {
                // Each access key is taken once, so several lines from one invoice give a single
                // period.
                chaves << item->chaveAcesso;
                // In an access key the two digits after the state code are the year and the next
                // two the month: one starting with 312405 gives "05/2024.".
                periodos << item->chaveAcesso.mid(4, 2) + QStringLiteral("/20") + item->chaveAcesso.mid(2, 2) + u'.';
            }
        return QStringLiteral("Restituição de ICMS/ST- art. 39 da Parte 1 do Anexo VII do RICMS. Período de apuração em ") +
               periodos.join(QStringLiteral("; "));
    }
    if (ufFornecedor == QLatin1String("PI"))
        return QStringLiteral("Nota Fiscal Emitida nos Termos do art. 24, do Anexo X do Regulamento do ICMS. Valor do ICMS-ST R$ ") +
               soma(st, &DevolucaoFornecedorItemDto::vIcmsSt) + QStringLiteral(". ") + notas();
    if (ufFornecedor == QLatin1String("PB"))
        return QStringLiteral("Emitida para fins de ressarcimento. Valor do ICMS-ST R$ ") + soma(st, &DevolucaoFornecedorItemDto::vIcmsSt) +
               QStringLiteral(". ") + notas();
    // Both sums here run over all the live lines, so the base of a line without an ST value is
    // included.
    if (ufFornecedor == QLatin1String("MA"))
        return QStringLiteral("ICMS ST: BC R$ ") + soma(itens, &DevolucaoFornecedorItemDto::vBcSt) + QStringLiteral(". Valor R$ ") +
               soma(itens, &DevolucaoFornecedorItemDto::vIcmsSt) + u'.';
    return QStringLiteral("Ressarcimento de ICMS-ST.");
}

}  // namespace
}  // namespace devolucao_fornecedor_nfe_builder

// Gathers the ST and FCP-ST of the live lines, lets typed amounts replace them, and writes one or
// two synthetic lines in place of the products. The states of the company and the supplier decide
// the nature, the CFOP and the field that holds the amount.
NFe DevolucaoFornecedorNfeBuilder::montarNFeRessarcimento(const DevolucaoFornecedorDto& devolucao,
                                                          const std::optional<ValoresRessarcimentoManual>& manuais) const {
    using namespace devolucao_fornecedor_nfe_builder;
    Base b = montarBase(devolucao, false);
    const bool mg = b.uf == QLatin1String("MG");
    // Used twice: as the nature of the operation and as the description of the lines.
    const QString natureza = mg && b.outraUF ? QStringLiteral("Restituição de ICMS-ST - Abatimento") : QStringLiteral("Ressarcimento de Imposto");
    b.ide.natOp = natureza;
    b.ide.finNFe = QStringLiteral("3");
    b.ide.tpNF = mg ? QStringLiteral("0") : QStringLiteral("1");

    QList<const DevolucaoFornecedorItemDto*> itens;
    // Each line's amount in the cents its return NF-e wrote, so the amount recovered is the one
    // returned.
    qint64 somaSt = 0, somaFcp = 0;
    QStringList chaves;
    for (const DevolucaoFornecedorItemDto& item : devolucao.itens) {
        if (item.base && item.base->isDeleted()) continue;
        itens << &item;
        // Each line is rounded before adding: 10.004 and 5.004 give 1000 + 500 cents, so 15.00,
        // where rounding their sum would give 15.01.
        somaSt += DoubleExtension::toCents(item.vIcmsSt.value_or(0));
        somaFcp += DoubleExtension::toCents(item.vFcpSt.value_or(0));
        // An invoice that several lines came from is referenced once, in the order of first
        // appearance.
        if (!item.chaveAcesso.isEmpty() && !chaves.contains(item.chaveAcesso)) chaves << item.chaveAcesso;
    }
    for (const QString& chave : chaves) b.ide.nfRef << NFref(std::make_shared<RefNfe>(chave));
    // The two typed amounts act independently: a typed ST of 50.00 with an FCP-ST of 0 replaces
    // only the ST and keeps the lines' sum for the other.
    const double st = manuais && manuais->vICMSST > 0 ? cents(manuais->vICMSST) : double(somaSt) / 100;
    const double fcp = manuais && manuais->vFCPST > 0 ? cents(manuais->vFCPST) : double(somaFcp) / 100;
    // A company in MG with a supplier elsewhere gets 1603. Otherwise another state gives 6603 and
    // the same state 5603.
    const QString cfop = mg && b.outraUF ? QStringLiteral("1603") : b.outraUF ? QStringLiteral("6603") : QStringLiteral("5603");
    // Here the supplier's state decides, unlike in stEmOutrasDespesas, which looks at the
    // company's. The two rules belong to different documents and aren't interchangeable.
    const bool stEmOutro = b.ufFornecedor == QLatin1String("MA") || b.ufFornecedor == QLatin1String("PB");

    const auto linha = [&](const QString& cProd, const QString& xProd, double vProd, std::optional<double> vOutro,
                           std::optional<double> vICMSST) {
        // One unit worth the line: SEFAZ refuses a line whose quantity times unit value misses it.
        Prod::Args p{.cProd = cProd, .xProd = xProd, .NCM = QStringLiteral("00000000"), .CEST = QStringLiteral("0000000"),
                     .CFOP = cfop, .uCom = QStringLiteral("UN"), .qCom = 1, .vUnCom = vProd, .vProd = vProd,
                     .uTrib = QStringLiteral("UN"), .qTrib = 1, .vUnTrib = vProd, .vOutro = vOutro};
        IcmsSn900::Args g{.modBC = QStringLiteral("3"), .modBCST = QStringLiteral("6"), .vBC = 0, .pICMS = 0, .vICMS = 0};
        // An empty vICMSST leaves the ST fields unset, while 0.0 writes them as zeros. The callers
        // below rely on this difference.
        if (vICMSST) {
            g.vBCST = 0;
            g.pICMSST = 0;
            g.vICMSST = *vICMSST;
        }
        // The item number is derived from the product code: "7" is item 1 and any other code item
        // 2. A third kind of line would need a number of its own.
        return Det({.nItem = cProd == QLatin1String("7") ? QStringLiteral("1") : QStringLiteral("2"),
                    .prod = Prod(p),
                    .imposto = Imposto({.ICMS = Icms(std::make_shared<IcmsSn900>(QStringLiteral("900"), QStringLiteral("0"), g)),
                                        .PIS = Pis(std::make_shared<PisOutr>(QStringLiteral("99"))),
                                        .COFINS = Cofins(std::make_shared<CofinsOutr>(QStringLiteral("99")))})});
    };
    // The ST goes to exactly one of vOutro and vICMSST, as stEmOutro decides. The product value
    // holds it too only for a company in MG and is 0 otherwise.
    QList<Det> det{linha(QStringLiteral("7"), natureza, mg ? st : 0, stEmOutro ? std::optional<double>(st) : std::nullopt,
                         stEmOutro ? std::nullopt : std::optional<double>(st))};
    // Only a company in MG writes the FCP-ST, and only when it is above 0; the totals below tell
    // from the size of det whether this line exists.
    if (mg && fcp > 0) det << linha(QStringLiteral("8"), natureza + QStringLiteral(" - FCP ST"), fcp, std::nullopt, 0.0);

    ICMSTot::Args total;
    const qint64 vProd = DoubleExtension::toCents(mg ? st : 0) + (det.size() > 1 ? DoubleExtension::toCents(fcp) : 0);
    // For a company outside MG and an ST of 15.00, a supplier in PB gives vOutro 15.00 and vST 0,
    // and one in SP the reverse. vNF is 15.00 in both cases.
    const qint64 vOutro = stEmOutro ? DoubleExtension::toCents(st) : 0;
    const qint64 vST = stEmOutro ? 0 : DoubleExtension::toCents(st);
    total.vProd = double(vProd) / 100;
    total.vOutro = double(vOutro) / 100;
    total.vST = double(vST) / 100;
    total.vNF = double(vProd + vOutro + vST) / 100;
    return fechar(b, {.det = det, .total = Total(ICMSTot(total)), .infAdic = InfAdic(infCplRessarcimento(itens, b.uf, b.ufFornecedor))});
}
