#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"

#include <gtest/gtest.h>

#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/nfe_proc_fornecedor.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "testing/app_exception_message.h"
#include "testing/temp_folder.h"

namespace nota_fiscal_compra_service_test {

class NotaFiscalCompraServiceTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        ProdutoDto p = novoProduto(QStringLiteral("Refrigerante lata"));
        idProduto = repository.save(p);
    }

    NotaFiscalCompraDto notaGravada() {
        NFeProc proc;
        proc.parse(XmlElement::fromXml(kNfeProcFornecedor));
        NotaFiscalCompraDto nota = NotaFiscalCompraDto::fromNfeProc(proc, kNfeProcFornecedor);
        nota.operador.reset();
        NotaFiscalCompraService::compactarXML(nota);
        notas->save(nota, false);
        return *notas->getById(nota.base->id);
    }

    // An entry of the invoice with one line and, when finished, the +10 it moved into stock.
    EntradaDto entradaDe(const NotaFiscalCompraDto& nota, bool finalizada) {
        EntradaDto entrada;
        entrada.base = BaseDtoFields();
        entrada.dataHora = QDateTime(QDate(2026, 5, 9), QTime(10, 0));
        entrada.notaFiscalCompra = nota;
        entrada.tipoEntrada = EnumTipoEntrada::notaFiscalCompra;
        EntradaItemDto item;
        item.base = BaseDtoFields();
        item.quantidade = 10;
        item.precoCusto = 3;
        item.precoCustoTotal = 30;
        item.produto.base = BaseDtoFields{idProduto, {}, {}, {}};
        entrada.itens << item;
        entradas->save(entrada, false);
        if (finalizada) {
            ProdAjusteEstoqueDto ajuste;
            ajuste.base = BaseDtoFields();
            ajuste.idProduto = idProduto;
            ajuste.idDispositivo = QStringLiteral("d1");
            ajuste.idEntrada = entrada.base->id;
            ajuste.qtdAjuste = 10;
            ajustes->save(ajuste, false);
        }
        return entrada;
    }

    double estoque() {
        return db()->rawQuery("SELECT qtd_estoque FROM produto WHERE id_produto = ?", {idProduto}).first()["qtd_estoque"].toDouble();
    }
    int vivos(const char* tabela) {
        return count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE data_hora_deletado IS NULL").arg(QLatin1String(tabela)), {});
    }
    QList<double> movimentos() {
        QList<double> qtds;
        for (const SqlRow& row : db()->rawQuery("SELECT qtd_ajuste FROM prod_ajuste_estoque ORDER BY rowid"))
            qtds << row["qtd_ajuste"].toDouble();
        return qtds;
    }

    QString idProduto;
    std::shared_ptr<NotaFiscalCompraRepositoryLocal> notas = std::make_shared<NotaFiscalCompraRepositoryLocal>();
    std::shared_ptr<EntradaRepositoryLocal> entradas = std::make_shared<EntradaRepositoryLocal>();
    std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes = std::make_shared<ProdAjusteEstoqueRepositoryLocal>();
    NotaFiscalCompraService service{notas, entradas, ajustes};
};

// Deleting an invoice deletes its entry with its lines and cancels, by opposite movements,
// what the entry moved into stock; an entry never finished moved nothing and gets nothing.
// The deleted invoice is still read when deleted ones are asked for, without its XML, and its
// key can be imported again.
TEST_F(NotaFiscalCompraServiceTest, DeletingAnInvoiceUndoesItsEntryAndFreesItsKey) {
    struct Caso {
        const char* nome;
        bool comEntrada;
        bool finalizada;
        bool transacaoDoChamador;
        QList<double> movimentos;
    };
    for (const Caso& caso : std::vector<Caso>{{"no entry", false, false, false, {}},
                                             {"an entry never finished", true, false, false, {}},
                                             {"a finished entry", true, true, false, {10, -10}},
                                             {"inside the caller's transaction", true, true, true, {10, -10}}}) {
        SCOPED_TRACE(caso.nome);
        db()->execute(QStringLiteral("DELETE FROM prod_ajuste_estoque"));
        db()->execute(QStringLiteral("DELETE FROM entrada_item"));
        db()->execute(QStringLiteral("DELETE FROM entrada"));
        db()->execute(QStringLiteral("DELETE FROM nota_fiscal_compra"));
        const NotaFiscalCompraDto nota = notaGravada();
        if (caso.comEntrada) entradaDe(nota, caso.finalizada);
        const double antes = estoque() - (caso.finalizada ? 10 : 0);

        if (caso.transacaoDoChamador)
            db()->transaction([&](Transaction& txn) { service.deleteRecord(nota, &txn); });
        else
            service.deleteRecord(nota);

        EXPECT_EQ(vivos("nota_fiscal_compra"), 0);
        EXPECT_EQ(vivos("entrada"), 0);
        EXPECT_EQ(vivos("entrada_item"), 0);
        EXPECT_EQ(movimentos(), caso.movimentos);
        EXPECT_DOUBLE_EQ(estoque(), antes);
        EXPECT_FALSE(service.getById(nota.base->id));
        const std::optional<NotaFiscalCompraDto> apagada = service.getById(nota.base->id, true);
        ASSERT_TRUE(apagada);
        EXPECT_TRUE(apagada->xmlCompactado.isEmpty());
        // Deleting it again finds no live entry: nothing is cancelled twice.
        service.deleteRecord(*apagada);
        EXPECT_EQ(movimentos(), caso.movimentos);
        EXPECT_DOUBLE_EQ(estoque(), antes);
        EXPECT_NO_THROW(notaGravada());
    }
}

// Until this device reads the centralised base's answer to a deletion, a deletion while it is
// active writes nothing.
TEST_F(NotaFiscalCompraServiceTest, ADeletionWhileTheCentralisedBaseIsActiveWritesNothing) {
    const NotaFiscalCompraDto nota = notaGravada();
    entradaDe(nota, true);
    setBaseCentralizada(true);
    EXPECT_EQ(falha([&] { service.deleteRecord(nota); }),
              QStringLiteral("A sincronização com a base centralizada não está disponível nesta versão do aplicativo."));
    EXPECT_EQ(vivos("nota_fiscal_compra"), 1);
    EXPECT_EQ(vivos("entrada"), 1);
    EXPECT_EQ(movimentos(), (QList<double>{10}));
}

class NotaFiscalCompraImportarXmlTest : public NotaFiscalCompraServiceTest {
protected:
    void SetUp() override {
        NotaFiscalCompraServiceTest::SetUp();
        db()->execute("INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES ('op', 'Ana', 'ana', 'x', 0)");
    }
    NotaFiscalCompraSimpleDto importar(const QString& nome, const QByteArray& bytes = kNfeProcFornecedor) {
        return service.importarXml(pasta.write(nome, bytes), operador);
    }
    QString erroAoImportar(const QString& nome, const QByteArray& bytes = kNfeProcFornecedor) {
        return appExceptionMessage([&] { importar(nome, bytes); });
    }

    TempFolder pasta;
    const OperadorSimple operador{QStringLiteral("op"), QStringLiteral("Ana")};
    const QString chave = QStringLiteral("35260511222333000181550010000045611000045614");
};

// The file is stored as the supplier signed it, whatever the case of its extension; the row
// answered is the stored invoice's, by the operator who imported it.
TEST_F(NotaFiscalCompraImportarXmlTest, AFileOfAnyCaseExtensionIsStoredAsItsOwnBytes) {
    QStringList etapas;
    const NotaFiscalCompraSimpleDto linha = service.importarXml(
        pasta.write(QStringLiteral("nota.XML"), kNfeProcFornecedor), operador, [&](const QString& e) { etapas << e; });
    EXPECT_EQ(etapas, (QStringList{"Lendo dados do arquivo...", "Salvando dados..."}));
    EXPECT_EQ(linha.situacao, EnumSituacaoNotaFiscalCompra::entradaPendente);
    EXPECT_EQ(linha.nomeOperador, QStringLiteral("Ana"));
    const std::optional<NotaFiscalCompraDto> salva = service.getById(linha.base->id);
    ASSERT_TRUE(salva);
    EXPECT_EQ(salva->descompactarZipXml(), kNfeProcFornecedor);
    EXPECT_EQ(salva->chaveAcesso, chave);
    EXPECT_TRUE(salva->manifestacaoRealizada);
    EXPECT_EQ(salva->operador->idOperador, QStringLiteral("op"));
}

TEST_F(NotaFiscalCompraImportarXmlTest, AFileThatIsNoPurchaseInvoiceIsRefusedAndNothingIsStored) {
    QByteArray saida = kNfeProcFornecedor;
    saida.replace("<tpNF>1</tpNF>", "<tpNF>0</tpNF>");
    QByteArray semProtocolo = kNfeProcFornecedor;
    semProtocolo.replace(semProtocolo.indexOf("<protNFe"), semProtocolo.indexOf("</nfeProc>") - semProtocolo.indexOf("<protNFe"), "");
    struct Caso {
        const char* nome;
        QString arquivo;
        QByteArray bytes;
        QString erro;
    };
    for (const Caso& c : std::vector<Caso>{
             {"another extension", "nota.txt", kNfeProcFornecedor, "O arquivo selecionado é inválido."},
             {"no extension", "nota", kNfeProcFornecedor, "O arquivo selecionado é inválido."},
             {"an outgoing invoice", "saida.xml", saida, "O arquivo selecionado não é uma nota fiscal de compra."},
             {"no authorisation", "sem_protocolo.xml", semProtocolo, "ProtNFe não informada."},
         }) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(erroAoImportar(c.arquivo, c.bytes), c.erro);
        EXPECT_EQ(vivos("nota_fiscal_compra"), 0);
    }
    EXPECT_EQ(appExceptionMessage([&] { service.importarXml(pasta.file(QStringLiteral("sumiu.xml")), operador); }),
              QStringLiteral("Não foi possível ler o arquivo selecionado."));
}

// A summary a DF-e query stored gets the file's XML in place: one invoice, its id kept.
TEST_F(NotaFiscalCompraImportarXmlTest, AnInvoiceAwaitingItsXmlIsCompletedInPlace) {
    NotaFiscalCompraDto resumo = NotaFiscalCompraDto::novo(QStringLiteral("resumo"));
    resumo.nomeFornecedor = QStringLiteral("Aurora");
    resumo.cpfCnpjFornecedor = QStringLiteral("11222333000181");
    resumo.chaveAcesso = chave;
    notas->save(resumo, false);

    const NotaFiscalCompraSimpleDto linha = importar(QStringLiteral("nota.xml"));
    EXPECT_EQ(linha.base->id, QStringLiteral("resumo"));
    EXPECT_EQ(linha.situacao, EnumSituacaoNotaFiscalCompra::entradaPendente);
    EXPECT_EQ(vivos("nota_fiscal_compra"), 1);
    const NotaFiscalCompraDto completa = *service.getById(QStringLiteral("resumo"));
    EXPECT_TRUE(completa.manifestacaoRealizada);
    EXPECT_EQ(completa.descompactarZipXml(), kNfeProcFornecedor);
}

TEST_F(NotaFiscalCompraImportarXmlTest, TheSameInvoiceImportedTwiceIsRefusedTheSecondTime) {
    importar(QStringLiteral("nota.xml"));
    EXPECT_EQ(erroAoImportar(QStringLiteral("de_novo.xml")), QStringLiteral("Nota fiscal já importada."));
    EXPECT_EQ(vivos("nota_fiscal_compra"), 1);
}

}  // namespace nota_fiscal_compra_service_test
