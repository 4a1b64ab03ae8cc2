/*
 * Fills a benchmark database with generated products, has the service export them twice, once for
 * peak memory and once for time, then runs base64 and xmlsec1 as separate processes over the
 * exported files. The order matters: the tools need the text and the signed wrapper on disk, and
 * the wrapper must lose its signature before xmlsec1 signs it again. Both sides sign with the same
 * issued certificate.
 */
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "app/modules/administrativo/paf/helpers/paf_nfce_settings.h"
#include "app/modules/administrativo/paf/repositories/registro_paf_nfce_repository.h"
#include "app/modules/administrativo/paf/services/registro_paf_nfce_service.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "bench/bench_database.h"
#include "bench/peak_memory.h"
#include "testing/test_certificate_authority.h"
#include "testing/xml_command_line_tools.h"

namespace registro_paf_nfce_bench {

// Members are initialised in declaration order, so the folder must stay first: the authority takes
// its path, and the certificate comes from the authority. Destruction runs backwards, removing the
// folder last.
struct Assinante {
    QTemporaryDir pasta;
    TestCertificateAuthority autoridade{pasta.path()};
    TestCertificate empresa = autoridade.issueClientCertificate();

    Certificate certificado() const {
        Certificate c;
        c.rootCertBase64 = QString::fromLatin1(empresa.certificatePem);
        c.privateKeyCertBase64 = QString::fromLatin1(empresa.privateKeyPem);
        return c;
    }
};

// A catalogue of `quantidade` products with 50-character descriptions, each with a barcode.
void catalogo(int quantidade) {
    const std::shared_ptr<SqliteDatabase> db = SQFLiteHelper().getDb();
    db->execute("INSERT INTO dados_empresa (id_dados_empresa, data_hora_criado, razao_social, cpf_cnpj, inscricao_estadual) "
                "VALUES ('empresa', '2025-01-01T08:00:00.000', 'Mercado Exemplo Ltda', '11222333000181', '255001234')");
    db->execute("INSERT INTO prod_grupo (id_prod_grupo, descricao) VALUES ('g', 'Grupo da medida')");
    db->execute("INSERT INTO prod_subgrupo (id_prod_subgrupo, id_prod_grupo, descricao) VALUES ('sg', 'g', 'Subgrupo da medida')");
    db->execute("INSERT INTO prod_unidade (id_prod_unidade, descricao, numero_casas_decimais) VALUES ('un', 'UNID', 0)");
    // The recursive query counts from 1 to the bound quantity in a single statement. Price and
    // stock cycle with i: product 1234 costs 234.99 and has 34 - 10 = 24 in stock, while low
    // remainders give negative stock, down to -10.
    db->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO produto (id_produto, descricao, id_prod_unidade, id_prod_subgrupo, id_prod_grupo, "
                "origem_mercadoria, codigo_produto, preco_venda, ncm, cest, cst_icms, p_aliq_efet_icms, qtd_estoque) "
                "SELECT 'p' || i, printf('Produto de teste número %08d com descrição longa', i), 'un', 'sg', 'g', 0, i, "
                "i % 1000 + 0.99, '19059090', '1700100', '102', 17, i % 50 - 10 FROM n",
                {quantidade});
    // Reads the products back, so it has to follow their insert; product 7 gets 7890000000007, 13
    // digits.
    db->execute("INSERT INTO prod_cod_barras (id_prod_cod_barras, data_hora_criado, codigo_barra, id_produto) "
                "SELECT 'b' || codigo_produto, '2025-01-01T00:00:00.000', printf('789%010d', codigo_produto), id_produto "
                "FROM produto");
}

// Gives wall time in nanoseconds, process start included, or -1 when the exit code is not 0. The
// output goes straight to a file, so this process does not buffer it.
qint64 segundosDeProcesso(const QString& programa, const QStringList& argumentos, const QString& saida) {
    QProcess p;
    p.setStandardOutputFile(saida);
    QElapsedTimer t;
    t.start();
    p.start(programa, argumentos);
    p.waitForFinished(-1);
    return p.exitCode() == 0 ? t.nsecsElapsed() : -1;
}

// The registry file of a catalogue of 300,000 products with its signed wrapper, beside base64 of
// the same text and xmlsec1 signing the same wrapper, and the peak memory beside the text's size.
void BM_RegistroPAFNFCe300MilProdutos(benchmark::State& state) {
    static Assinante assinante;
    qputenv(PAFNFCeSettings::kMenuFiscalNamespace, "urn:bench:menu-fiscal");
    BenchDatabase banco;
    catalogo(static_cast<int>(state.range(0)));
    RegistroPAFNFCeRepository::Contexto contexto{[] { return QStringLiteral("11222333000181"); },
                                                [] { return QStringLiteral("1.0.0"); }};
    RegistroPAFNFCeService service({std::make_shared<RegistroPAFNFCeRepository>(contexto),
                                    [] { return std::optional<Certificate>(assinante.certificado()); }});
    const QDateTime inicio(QDate::currentDate(), QTime(0, 0));
    const QDateTime fim(QDate::currentDate(), QTime(23, 59, 59, 999));
    QStringList arquivos;
    double pico = 0;
    for (auto _ : state) {
        // Closing the connection first drops what filling the catalogue left in its cache, so the
        // peak restarted next reflects the export.
        SQFLiteHelper::closeDb();
        PeakMemory::restart();
        arquivos = service.getArquivosRegistroPAFNFCe(inicio, fim, EnumFiltroOpcaoEstoque::total, {});
        pico = PeakMemory::kb();
    }
    const double texto = double(QFileInfo(arquivos.value(0)).size());

    QElapsedTimer relogio;
    // A second export is timed on its own, which keeps the memory probes out of the figure; the
    // paths used below are still the first run's.
    relogio.start();
    (void)service.getArquivosRegistroPAFNFCe(inicio, fim, EnumFiltroOpcaoEstoque::total, {});
    const double nossos = double(relogio.nsecsElapsed());

    // The same wrapper, its signature replaced by an empty template for xmlsec1 to fill.
    QFile xml(arquivos.value(1));
    xml.open(QIODevice::ReadOnly);
    QByteArray modelo = xml.readAll();
    // Cuts from the signature to the end, closing tag included, so the tag is added back after the
    // template. This relies on the signature being the wrapper's last element.
    modelo.truncate(modelo.indexOf("<Signature"));
    modelo += xmlsecSignatureTemplate(QString()) + "</menuFiscal>";
    const QString caminhoModelo = QFileInfo(arquivos.value(1)).absolutePath() + QStringLiteral("/modelo.xml");
    QFile m(caminhoModelo);
    m.open(QIODevice::WriteOnly);
    m.write(modelo);
    m.close();
    modelo.clear();
    const QString descarte = QFileInfo(arquivos.value(1)).absolutePath() + QStringLiteral("/saida");
    const double base64 = double(segundosDeProcesso(QStringLiteral("base64"), {arquivos.value(0)}, descarte));
    const double xmlsec1 = double(segundosDeProcesso(
        QStringLiteral("xmlsec1"),
        {QStringLiteral("--sign"), QStringLiteral("--privkey-pem"),
         assinante.empresa.privateKeyPemPath + u',' + assinante.empresa.certificatePemPath, caminhoModelo},
        descarte));
    state.counters["texto_mb"] = texto / 1e6;
    state.counters["pico_mb"] = pico / 1e3;
    // Kilobytes times 1000 over bytes: a peak of 250,000 kB for a text of 100,000,000 bytes gives
    // 2.5.
    state.counters["pico_sobre_texto"] = pico * 1e3 / texto;
    state.counters["nosso_s"] = nossos / 1e9;
    state.counters["base64_s"] = base64 / 1e9;
    state.counters["xmlsec1_s"] = xmlsec1 / 1e9;
    // A tool that exits with an error comes back as -1, and the ratio is then reported as -1 too.
    state.counters["nosso_sobre_base64_e_xmlsec1"] = base64 > 0 && xmlsec1 > 0 ? nossos / (base64 + xmlsec1) : -1;
    // The variable is process-wide, so it is removed before other benchmarks run.
    qunsetenv(PAFNFCeSettings::kMenuFiscalNamespace);
}
BENCHMARK(BM_RegistroPAFNFCe300MilProdutos)->Arg(300000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace registro_paf_nfce_bench
