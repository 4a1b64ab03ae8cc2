#pragma once

#include <gtest/gtest.h>

#include "app/app_controller.h"
#include "app/modules/nota_fiscal/enums/enum_situacao_nota_fiscal.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/shared/components/filtros/testdata/consulta_retida.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/testdata/app_database_test.h"
#include "testing/screen_testing.h"

#include <QLabel>
#include <QListView>
#include <functional>

// The reports' tests: the application's tables on a real file, a shop named "Pão Quente"
// held by the application controller, and rows of the catalogue written as a test states them.
namespace relatorio_database_test {

inline QDateTime dia(int mes, int d, int hora = 0, int minuto = 0) {
    return QDateTime(QDate(2026, mes, d), QTime(hora, minuto));
}

class RelatorioDatabaseTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        AppDatabaseTest::SetUp();
        DadosEmpresaDto empresa;
        empresa.nome = QStringLiteral("Pão Quente");
        empresa.cpfCnpj = QStringLiteral("12345678000195");
        app.setDadosEmpresa(empresa);
    }

    void unidade(const QString& id, const QString& descricao, int casasDecimais = 0) {
        VendaBancoFixture::inserir(*db(), QStringLiteral("prod_unidade"),
                                   {{"id_prod_unidade", id}, {"descricao", descricao}, {"numero_casas_decimais", casasDecimais}});
    }

    void grupo(const QString& id, const QString& descricao) {
        VendaBancoFixture::inserir(*db(), QStringLiteral("prod_grupo"), {{"id_prod_grupo", id}, {"descricao", descricao}});
    }

    void subgrupo(const QString& id, const QString& idGrupo, const QString& descricao) {
        VendaBancoFixture::inserir(*db(), QStringLiteral("prod_subgrupo"),
                                   {{"id_prod_subgrupo", id}, {"id_prod_grupo", idGrupo}, {"descricao", descricao}});
    }

    struct Produto {
        QVariant estoque;
        QVariant custo = 0;
        QVariant venda = 0;
        double minimo = 0;
        QString unidade = QStringLiteral("un");
        QString grupo = QStringLiteral("g");
        QString subgrupo = QStringLiteral("s");
    };

    // A live product; a null QVariant writes NULL. The unit "un", the group "g" and the
    // subgroup "s" are made on first use.
    void produto(const QString& id, const QString& descricao, const Produto& p) {
        if (db()->rawQuery("SELECT 1 FROM prod_unidade WHERE id_prod_unidade = 'un'").isEmpty()) {
            unidade(QStringLiteral("un"), QStringLiteral("UND"));
            grupo(QStringLiteral("g"), QStringLiteral("Grupo de teste"));
            subgrupo(QStringLiteral("s"), QStringLiteral("g"), QStringLiteral("Subgrupo de teste"));
        }
        static int codigo = 0;
        VendaBancoFixture::inserir(*db(), QStringLiteral("produto"),
                                   {{"id_produto", id}, {"codigo_produto", ++codigo}, {"descricao", descricao}, {"qtd_estoque", p.estoque},
                                    {"preco_custo", p.custo}, {"preco_venda", p.venda}, {"qtd_estoque_minimo", p.minimo},
                                    {"id_prod_unidade", p.unidade}, {"id_prod_grupo", p.grupo}, {"id_prod_subgrupo", p.subgrupo}});
    }

    // A row of `tabela` ("cliente", "entregador", "fornecedor"…) named `nome`, made once.
    void cadastro(const QString& tabela, const QString& id, const QString& nome) {
        if (!db()->rawQuery(QStringLiteral("SELECT 1 FROM %1 WHERE id_%1 = ?").arg(tabela), {id}).isEmpty()) return;
        VendaBancoFixture::inserir(*db(), tabela, {{QStringLiteral("id_") + tabela, id}, {"nome", nome}});
    }

    struct NotaFiscal {
        EnumSituacaoNotaFiscal situacao = EnumSituacaoNotaFiscal::autorizada;
        EnumModelo modelo = EnumModelo::NFCe;
        qint64 serie = 1;
        qint64 numero = 1;
        double valor = 0;
        // Stored as the text of a row.
        QString emissao = QStringLiteral("2026-03-10T12:00:00.000");
        QByteArray xmlEnviado{};
        QByteArray xmlRetornado{};
        QByteArray xmlEnviadoCancelamento{};
        QByteArray xmlRetornadoCancelamento{};
        QString chave{};
    };

    // A stored fiscal document; an empty XML is a null column (cleaned away). Its key is made
    // of the id when not given.
    void notaFiscal(const QString& id, const NotaFiscal& n) {
        const auto bytes = [](const QByteArray& xml) { return xml.isEmpty() ? QVariant() : QVariant(xml); };
        VendaBancoFixture::inserir(
            *db(), QStringLiteral("nota_fiscal"),
            {{"id_nota_fiscal", id}, {"modelo", EnumModeloHelper::modelo(n.modelo)},
             {"chave_acesso", n.chave.isEmpty() ? id : n.chave}, {"serie", n.serie}, {"numero", n.numero},
             {"data_hora_emissao", n.emissao}, {"cnf", QStringLiteral("12345678")}, {"valor_total", n.valor},
             {"situacao", EnumSituacaoNotaFiscalHelper::value(n.situacao)}, {"id_dispositivo", QStringLiteral("d1")},
             {"xml_enviado_autorizacao", bytes(n.xmlEnviado)}, {"xml_retornado_autorizacao", bytes(n.xmlRetornado)},
             {"xml_enviado_cancelamento", bytes(n.xmlEnviadoCancelamento)},
             {"xml_retornado_cancelamento", bytes(n.xmlRetornadoCancelamento)}});
    }

    void apagar(const QString& tabela, const QString& id) {
        db()->execute(QStringLiteral("UPDATE %1 SET data_hora_deletado = ? WHERE id_%1 = ?").arg(tabela),
                      {BaseDtoTime::toColumn(dia(1, 1)), id});
    }

    AppController app;
    ConsultaRetida consulta;
};

// The same with the themed main window at each of the counter's sizes, for the report screens.
class RelatorioTelaTest : public RelatorioDatabaseTest, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override {
        RelatorioDatabaseTest::SetUp();
        AppTheme().apply(*qApp);
        janela = std::make_unique<MainWindow>();
        ScreenTest::showAt(janela.get(), GetParam());
    }

    void TearDown() override {
        closeOpenDialogs();
        ScreenTest::settle();
        janela.reset();
        RelatorioDatabaseTest::TearDown();
    }

    void abrir(QWidget* pagina, const QString& caminho) {
        janela->pushPage(pagina, caminho);
        ASSERT_TRUE(ScreenTest::waitFor([pagina] { return pagina->isVisible(); }));
        // What a page sets once it is shown (a period's preset, the drawer) is then in place.
        ASSERT_TRUE(ScreenTest::settle());
    }

    static bool visivel(const QString& chave) {
        QWidget* w = ScreenTest::find(chave);
        return w && w->isVisible();
    }

    // A label's text with its no-break spaces as blanks; "<none>" when no label has the key.
    static QString texto(const QString& chave) {
        auto* label = ScreenTest::find<QLabel>(chave);
        return label ? label->text().replace(QChar(0xA0), u' ') : QStringLiteral("<none>");
    }

    // Each row's texts as the list's model joins them, no-break spaces as blanks.
    static QStringList linhas(const QString& chaveLista) {
        auto* lista = ScreenTest::find<QListView>(chaveLista);
        if (!lista) return {QStringLiteral("<no list>")};
        QStringList textos;
        for (int i = 0; i < lista->model()->rowCount(); ++i)
            textos << lista->model()->index(i, 0).data().toString().replace(QChar(0xA0), u' ');
        return textos;
    }

    // Whether the empty state showing is the one with `mensagem`.
    static bool vazioDiz(const QString& mensagem) {
        for (auto* w : qApp->allWidgets())
            if (auto* n = qobject_cast<NenhumRegistroWidget*>(w); n && n->isVisible() && n->message() == mensagem) return true;
        return false;
    }
    static bool pedeFiltragem() { return vazioDiz(QStringLiteral("Aplique o filtro para exibir os resultados desejados.")); }

    static bool carregando() {
        for (auto* w : qApp->allWidgets())
            if (auto* load = qobject_cast<LoadWidget*>(w); load && load->shown()) return true;
        return false;
    }

    // "Filtrar" of the panel, opening its drawer first on a narrow screen.
    static void filtrar() {
        if (!visivel(QStringLiteral("FiltrosWidget"))) ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltros")));
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltrosWidget")));
    }

    // "Filtrar" twice, the second read failing as a locked database would: the error dialog
    // shows, no waiting overlay stays and the rows of the first reading stay listed.
    void filtrarComFalha(const std::function<bool()>& listado, const QString& chaveLista) {
        filtrar();
        ASSERT_TRUE(ScreenTest::waitFor(listado));
        const QStringList antes = linhas(chaveLista);
        ASSERT_FALSE(antes.isEmpty());
        consulta.reter = true;
        filtrar();
        ASSERT_TRUE(ScreenTest::waitFor([this] { return consulta.retendo(); }));
        EXPECT_TRUE(carregando());
        consulta.soltar(true);
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ErrorDialog")) != nullptr; }));
        EXPECT_FALSE(carregando());
        EXPECT_EQ(linhas(chaveLista), antes);
    }

    QString nome(const char* caso) const {
        return QStringLiteral("%1_%2x%3").arg(QLatin1String(caso)).arg(GetParam().width()).arg(GetParam().height());
    }

    std::unique_ptr<MainWindow> janela;
};

}  // namespace relatorio_database_test
