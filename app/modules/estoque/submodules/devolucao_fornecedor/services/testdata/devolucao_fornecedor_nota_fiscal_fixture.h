#pragma once

#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_repository_local.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/services/devolucao_fornecedor_service.h"
#include "app/modules/nota_fiscal/testdata/sefaz_emissao_fixture.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/envi_nfe.h"
#include "pkg_nota_fiscal_eletronica/testdata/schema_validation.h"
#include "pkg_utils/extensions/double_extension.h"

// The returns' NF-e against the SEFAZ stand-in: a company in SP (MG and PR at hand), a purchase
// invoice SEFAZ published to it, and a return of two lines of that invoice to a supplier in MG.
inline const QString kChaveCompra = QStringLiteral("31260311222333000181550010000045611000045614");
inline const QString kCsrt = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");

class DevolucaoFornecedorNotaFiscalTest : public SefazEmissaoTest {
protected:
    void SetUp() override {
        SefazEmissaoTest::SetUp();
        // OR IGNORE keeps a city that is already stored. The "cid-sp" used next is not inserted
        // here, so it has to exist after the base SetUp.
        db()->execute("INSERT OR IGNORE INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) VALUES "
                      "('cid-mg', 3106200, 'Belo Horizonte', 'MG'), ('cid-pr', 4106902, 'Curitiba', 'PR')");
        mudarEmpresaPara(QStringLiteral("cid-sp"));
        // The purchase invoice reached the company through its DF-e log.
        sefaz.publicarDfe(QStringLiteral("resNFe_v1.01.xsd"), QStringLiteral("<resNFe><chNFe>%1</chNFe></resNFe>").arg(kChaveCompra).toUtf8());
    }

    // Changes the address alone and keeps the rest of the stored company, which must already exist
    // because get() is dereferenced unchecked. A test calls it with "cid-mg" or "cid-pr" before
    // issuing to change the company's state.
    void mudarEmpresaPara(const QString& idCidade) {
        DadosEmpresaDto empresa = *dadosEmpresa->get();
        empresa.endereco.logradouro = QStringLiteral("Rua das Flores");
        empresa.endereco.numero = QStringLiteral("100");
        empresa.endereco.cep = QStringLiteral("01001-000");
        empresa.endereco.bairro = QStringLiteral("Centro");
        empresa.endereco.cidade = CidadeRepositoryLocal().getById(idCidade);
        dadosEmpresa->saveOrUpdate(empresa);
    }

    // Without an argument the builder gets no technical contact; pass responsavel() to have one.
    // Functions given to the builder capture this, so the service must not outlive the fixture.
    DevolucaoFornecedorService service(std::optional<ResponsavelTecnico> responsavel = std::nullopt) {
        DevolucaoFornecedorNfeBuilder::Dependencias b;
        b.nfeConfigRepository = nfeConfig;
        b.dadosEmpresaRepository = std::make_shared<DadosEmpresaRepositoryLocal>();
        b.certificado = [this]() -> std::optional<Certificate> { return certificado(); };
        b.versaoApp = [] { return QStringLiteral("1.0.0"); };
        // The last number comes from the stored notes of that series and the NFe model, so notes a
        // test stored earlier move the numbering on.
        b.ultimoNumero = [this](qint64 serie) { return notas->getUltimoNumeroBySerieModelo(serie, EnumModelo::NFe); };
        b.responsavelTecnico = std::move(responsavel);
        DevolucaoFornecedorService::Dependencias d;
        d.repository = std::make_shared<DevolucaoFornecedorRepositoryLocal>();
        d.nfeBuilder = std::make_shared<DevolucaoFornecedorNfeBuilder>(std::move(b));
        d.webServices = webServices;
        d.notaFiscalService = std::make_shared<NotaFiscalService>(servico());
        return DevolucaoFornecedorService(std::move(d));
    }

    static ResponsavelTecnico responsavel(const QString& idCsrt = QStringLiteral("01")) {
        return ResponsavelTecnico{{QStringLiteral("11222333000181"), QStringLiteral("Suporte"), QStringLiteral("suporte@exemplo.com.br"),
                                   QStringLiteral("4130000000")},
                                  idCsrt, kCsrt};
    }

    // A return to a supplier in Belo Horizonte of two lines from one purchase invoice: the first
    // with ICMS-ST 10.00 on a base of 50.00 and IPI returned, the second plain.
    static DevolucaoFornecedorDto devolucao(const QString& ie = QStringLiteral("0623079040081")) {
        DevolucaoFornecedorDto d;
        // An empty base makes this a new return, without an id until it is saved.
        d.base = BaseDtoFields();
        d.fornecedor.emplace();
        d.fornecedor->base = BaseDtoFields();
        // The CNPJ, like the CEP below, carries its punctuation, so the emission has to cope with
        // formatted values.
        d.fornecedor->cpfCnpj = QStringLiteral("11.222.333/0001-81");
        d.fornecedor->nomeFantasia = QStringLiteral("Distribuidora Aurora");
        d.fornecedor->inscricaoEstadual = ie;
        d.fornecedor->endereco.emplace();
        d.fornecedor->endereco->logradouro = QStringLiteral("Avenida Afonso Pena");
        d.fornecedor->endereco->numero = QStringLiteral("2000");
        d.fornecedor->endereco->bairro = QStringLiteral("Funcionários");
        d.fornecedor->endereco->cep = QStringLiteral("30130-000");
        d.fornecedor->endereco->cidade = CidadeDto();
        // The city is filled by hand with the same code, name and state as the row SetUp inserts,
        // because this static helper reads nothing from the database.
        d.fornecedor->endereco->cidade->codigoCidade = 3106200;
        d.fornecedor->endereco->cidade->descricao = QStringLiteral("Belo Horizonte");
        d.fornecedor->endereco->cidade->siglaEstado = QStringLiteral("MG");
        // nItem doubles as the product code and the number of the line in the purchase invoice.
        const auto linha = [](const QString& descricao, int nItem, double quantidade, double preco) {
            DevolucaoFornecedorItemDto item;
            item.base = BaseDtoFields();
            item.produto.base = BaseDtoFields();
            item.produto.descricao = descricao;
            item.produto.codigoProduto = nItem;
            item.produto.ncm = QStringLiteral("22021000");
            item.quantidade = quantidade;
            item.precoUnitario = preco;
            item.unidade = QStringLiteral("CX");
            item.chaveAcesso = kChaveCompra;
            item.numeroItemNfe = nItem;
            item.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo(QStringLiteral("900"));
            item.origemMercadoria = OrigemMercadoriaDto::getByCodigo(0);
            return item;
        };
        // 3 x 30.333 is 90.999, not a whole number of cents, so this line exposes a total summed
        // before rounding. The ST amount is 20 % of 50, and the returned IPI of 4.2857 also needs
        // rounding.
        DevolucaoFornecedorItemDto st = linha(QStringLiteral("Refrigerante lata"), 1, 3, 30.333);
        st.vBcSt = 50;
        st.pIcmsSt = 20;
        st.vIcmsSt = 10;
        st.vIpiDevol = 4.2857;
        st.pDevol = 42.86;
        // Has no ST or returned IPI, and 7 x 1.25 = 8.75 is exact; its vOutros of 1.50 feeds a
        // total that the first line leaves alone.
        DevolucaoFornecedorItemDto simples = linha(QStringLiteral("Biscoito recheado"), 2, 7, 1.25);
        simples.vOutros = 1.5;
        d.itens = {st, simples};
        return d;
    }

    // Reads the request kept on the note, so the note must have been sent; first() takes for
    // granted that the batch holds at least one NFe.
    static NFe enviada(const NotaFiscalDto& nota) {
        EnviNFe envi;
        envi.parse(XmlElement::fromXml(nota.autorizacao.xmlEnviado));
        return envi.nfe.first();
    }

    // Each total against the sum of its lines as written, in cents.
    static void totaisIguaisAsLinhas(const InfNFe& inf) {
        qint64 vProd = 0, vOutro = 0, vST = 0, vBCST = 0, vIPIDevol = 0;
        // Whole cents make the comparisons exact. An empty text converts to 0, so a blank field
        // adds nothing.
        const auto c = [](const QString& v) { return DoubleExtension::toCents(v.toDouble()); };
        for (const Det& d : inf.det) {
            vProd += c(d.prod->vProd);
            vOutro += c(d.prod->vOutro);
            vST += c(d.imposto->ICMS->item->campo(QStringLiteral("vICMSST")));
            vBCST += c(d.imposto->ICMS->item->campo(QStringLiteral("vBCST")));
            // The group is optional, and a line without returned IPI may lack it.
            if (d.impostoDevol) vIPIDevol += c(d.impostoDevol->IPI->vIPIDevol);
        }
        const ICMSTot& t = *inf.total->ICMSTot;
        EXPECT_EQ(c(t.vProd), vProd);
        EXPECT_EQ(c(t.vOutro), vOutro);
        EXPECT_EQ(c(t.vST), vST);
        EXPECT_EQ(c(t.vBCST), vBCST);
        EXPECT_EQ(c(t.vIPIDevol), vIPIDevol);
        // Freight, insurance and discount are left out of this sum, so the check suits returns
        // like devolucao(), which sets none of them.
        EXPECT_EQ(c(t.vNF), vProd + vOutro + vST + vIPIDevol);
    }

    void verificarAssinaturaESchema(const NotaFiscalDto& nota) {
        // The document is built again from the parsed request, so the signature holds only if
        // parsing and building preserve the signed content.
        const QByteArray documento = enviada(nota).build().toXml();
        const XmlsecVerification verificacao =
            verifyWithXmlsec(documento, sefaz.certificateAuthorityPemPath(), {QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe")});
        // Where the xmlsec tool is not available the signature check is skipped, and the schema
        // check below still runs.
        if (verificacao.available) EXPECT_TRUE(verificacao.verified) << verificacao.output.toStdString();
        EXPECT_VALID_NFE_SCHEMA(documento, QStringLiteral("nfe_v4.00.xsd"));
    }
};
