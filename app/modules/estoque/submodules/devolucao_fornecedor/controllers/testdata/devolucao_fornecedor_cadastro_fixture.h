/*
 * Builds a registration controller whose dialogs and pages are replaced by lambdas, so a test can
 * drive whole flows without a user. Service, company data and sample return come from the base
 * fixture, while the lambdas read their answers from the fixture's fields and write what they were
 * asked into others. A test sets those answers first, then calls the controller through
 * ScreenTest::await and checks the records. The lambdas hold the fixture's own pointer, so a
 * controller must not outlive the test that made it.
 */
#pragma once

#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_cadastro_controller.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/services/testdata/devolucao_fornecedor_nota_fiscal_fixture.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/utils/xml_compactado_nota_fiscal_compra.h"
#include "app/modules/fornecedor/factories/fornecedor_factory.h"
#include "app/shared/components/dialogs/stepper_loading/step_store.h"
#include "app/testdata/app_database_test.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/flow_testing.h"

// A purchase invoice holding the refreshment in lines 1 to 3, each under CST 00.
inline QByteArray notaDeTresLinhas() {
    QString det;
    for (int n = 1; n <= 3; ++n)
        det += QStringLiteral("<det nItem=\"%1\"><prod><cProd>1</cProd><xProd>Refrigerante</xProd><uTrib>CX</uTrib><qTrib>%1</qTrib>"
                              "<vUnTrib>30.0000000000</vUnTrib></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST>"
                              "<vBC>30.00</vBC><pICMS>18.00</pICMS><vICMS>5.40</vICMS></ICMS00></ICMS></imposto></det>")
                   .arg(n);
    // The key fills both places marked %1, the Id and chNFe, so the two agree. Passing key and
    // lines in one arg call substitutes them in a single pass, which leaves the inserted lines
    // unscanned for markers.
    return QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe Id=\"NFe%1\" versao=\"4.00\">"
                          "<ide><cUF>31</cUF><mod>55</mod><serie>1</serie><nNF>4561</nNF></ide>%2</infNFe></NFe><protNFe versao=\"4.00\">"
                          "<infProt><tpAmb>1</tpAmb><chNFe>%1</chNFe><dhRecbto>2026-03-05T08:31:00-03:00</dhRecbto>"
                          "<nProt>131260000000001</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt>"
                          "</protNFe></nfeProc>")
        .arg(kChaveCompra, det)
        .toUtf8();
}

// The registration controller over the application's schema and the SEFAZ stand-in, its
// screens played by the test: each question it asks is counted and answered from a list.
class DevolucaoFornecedorCadastroControllerTest : public AppSchemaDatabaseTest<DevolucaoFornecedorNotaFiscalTest> {
protected:
    void SetUp() override {
        AppSchemaDatabaseTest<DevolucaoFornecedorNotaFiscalTest>::SetUp();
        // The suppliers and products of these returns live only in the records.
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    }

    // Each call makes a new controller over the same fixture fields, so records add up across the
    // controllers of one test. The confirmar, confirmarAmbiente and ressarcimentoManual screens
    // are not assigned here; a test that reaches them has to account for that.
    std::shared_ptr<DevolucaoFornecedorCadastroController> controller() {
        DevolucaoFornecedorCadastroController::Dependencias d;
        d.service = std::make_shared<DevolucaoFornecedorService>(service());
        // Only "nfc1", the invoice the picker below answers with, has a stock entry. The entry is
        // read at the call, so a test may fill it after making the controller.
        d.entradaDaNota = [this](const QString& id) -> std::optional<EntradaDto> {
            if (id == QLatin1String("nfc1")) return entrada;
            return std::nullopt;
        };
        d.produtos = [this] { return produtosDaBusca; };
        d.dadosEmpresa = [this] { return dadosEmpresa->get(); };
        auto& t = d.telas;
        // Picks the same invoice whatever products it is narrowed to. Its id must stay equal to
        // the one entradaDaNota recognises, or the picked invoice would have no entry.
        t.escolherNotaEntrada = [](QList<ProdutoDto>) -> QCoro::Task<std::optional<NotaFiscalCompraSimpleDto>> {
            NotaFiscalCompraSimpleDto nota;
            nota.base = BaseDtoFields{QStringLiteral("nfc1"), {}, {}, {}};
            nota.situacao = EnumSituacaoNotaFiscalCompra::entradaRealizada;
            co_return nota;
        };
        t.escolherItemEntrada = [this](QWidget*, std::shared_ptr<DevolucaoFornecedorItemStore>,
                                       QList<EntradaItemDto> candidatos) -> QCoro::Task<std::optional<EntradaItemDto>> {
            // The number of candidates is recorded before the answer is looked up, so a declined
            // question counts too.
            perguntasItem << candidatos.size();
            // Each question uses up one answer, and an exhausted list declines. With answers true
            // and false, the first question takes the first candidate, the second declines, and so
            // does any later one. Answering true needs at least one candidate.
            const bool escolhe = !respostasItem.isEmpty() && respostasItem.takeFirst();
            if (!escolhe) co_return std::nullopt;
            co_return candidatos.first();
        };
        t.informarChaveAcesso = [](QWidget*) -> QCoro::Task<std::optional<ChaveAcessoItemNFe>> {
            co_return ChaveAcessoItemNFe{kChaveCompra, 1};
        };
        // The steps run in order until one fails, as the progress dialog runs them.
        t.executarPassos = [this](QWidget*, QList<std::shared_ptr<StepStore>> passos) -> QCoro::Task<> {
            // Keeps the whole list handed over, including steps after a failed one, which never
            // run; their status tells them apart.
            passosExecutados = passos;
            for (const std::shared_ptr<StepStore>& passo : passos) {
                // Declared inside the loop so that each step starts without a failure. It carries
                // the exception out of the handlers to the shared code below them.
                std::exception_ptr falha;
                try {
                    passo->action()(*passo, false);
                } catch (const AppException& e) {
                    // The text stays until another failure replaces it: a later run that succeeds
                    // does not clear it.
                    falhaPasso = e.message();
                    falha = std::current_exception();
                } catch (const std::exception& e) {
                    falhaPasso = QString::fromUtf8(e.what());
                    falha = std::current_exception();
                }
                if (!falha) continue;
                // Held as the progress dialog holds it, for the repairs the step offers.
                passo->setException(falha);
                passo->setStatus(EnumStepStatus::error);
                // Later steps may rely on what this one was to produce, so none of them is
                // started.
                break;
            }
            co_return;
        };
        t.abrirConfiguracao = [this](QWidget*, QString rota) -> QCoro::Task<> {
            rotasAbertas << rota;
            // Runs after the route is recorded and before the controller resumes, so a test can
            // change a setting here as a user would on that page.
            if (aoAbrirConfiguracao) aoAbrirConfiguracao(rota);
            co_return;
        };
        t.avisar = [this](QWidget*, QString texto) { avisos << texto; };
        return std::make_shared<DevolucaoFornecedorCadastroController>(std::move(d));
    }

    // A return to the supplier in MG of two refreshments added by hand and linked to the
    // published purchase invoice by its key.
    std::shared_ptr<DevolucaoFornecedorCadastroController> devolucaoPronta() {
        // The order matters: loading comes first, and both items must exist and be selected before
        // the link is made, since linking works on the selection. The key dialog's fixed answer
        // then supplies the purchase invoice.
        auto c = controller();
        ScreenTest::await(c->load(nullptr));
        c->setFornecedor(FornecedorFactory::fromDto(*devolucao().fornecedor));
        c->adicionarItem(produto(), 30, 2);
        c->adicionarItem(produto(), 30, 1);
        c->setSelecionarTodos(true);
        ScreenTest::await(c->vincularChaveAcessoItensSelecionados(nullptr));
        return c;
    }

    // Code 1 and the description repeat cProd and xProd of the invoice lines built above; change
    // them together.
    static ProdutoDto produto() {
        ProdutoDto p;
        p.base = BaseDtoFields{QStringLiteral("p1"), {}, {}, {}};
        p.descricao = QStringLiteral("Refrigerante");
        p.codigoProduto = 1;
        p.ncm = QStringLiteral("22021000");
        p.origemMercadoria = OrigemMercadoriaDto::getByCodigo(0);
        return p;
    }

    // The column name is spliced into the SQL because a placeholder can bind only a value, so pass
    // a literal column name. The return must already be stored, as the first row is read without a
    // check.
    QVariant colunaDaDevolucao(const QString& id, const char* coluna) {
        return db()->rawQuery(QStringLiteral("SELECT %1 FROM devolucao_fornecedor WHERE id_devolucao_fornecedor = ?").arg(coluna), {id})
            .first()
            .first();
    }

    // What entradaDaNota gives for "nfc1"; it is copied at each call.
    EntradaDto entrada;
    QList<int> perguntasItem;
    // Answers for the line picker, consumed from the front.
    QList<bool> respostasItem;
    QStringList avisos;
    QString falhaPasso;
    QList<std::shared_ptr<StepStore>> passosExecutados;
    QStringList rotasAbertas;
    // What the add panel's product search finds.
    QList<ProdutoDto> produtosDaBusca;
    // Optional hook; when empty, opening a settings page only records its route.
    std::function<void(const QString& rota)> aoAbrirConfiguracao;
};
