#include "app/modules/relatorios/submodules/estoque_rel/controllers/estoque_rel_controller.h"

#include <QPointer>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_controller.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/utils/release_off_ui_thread.h"

EstoqueRelController::EstoqueRelController(Servicos servicos, QObject* parent)
    : ReportStore(parent), s_(std::move(servicos)), consultas_(s_.executarConsulta) {}

EstoqueRelController::~EstoqueRelController() { releaseOffUiThread(std::move(produtos_)); }

QCoro::Task<> EstoqueRelController::filtrar(Filtros filtros) {
    set(loading_, true);
    std::function<QList<ProdutoEstoqueRelDto>()> consulta = [repository = s_.repository, filtros] {
        QList<ProdutoEstoqueRelDto> produtos = repository->getEstoqueProdutos(filtros.consulta);
        ordenar(produtos, filtros.ordenacao, filtros.ascendente);
        return produtos;
    };
    QPointer<EstoqueRelController> self(this);
    UltimaConsulta::Resposta<QList<ProdutoEstoqueRelDto>> resposta = co_await consultas_.executar(std::move(consulta));
    // A whole catalogue takes a tenth of a second to free: the rows left behind by a filtering
    // started later, like the ones replaced, go to a worker.
    if (!self || resposta.substituida) {
        releaseOffUiThread(std::move(resposta.valor));
        co_return;
    }
    if (resposta.valor) {
        releaseOffUiThread(std::exchange(produtos_, std::move(*resposta.valor)));
        filtrosListados_ = std::move(filtros);
    }
    filtrado_ = true;
    loading_ = false;
    notify();
    if (resposta.falha) std::rethrow_exception(resposta.falha);
}

void EstoqueRelController::ordenar(QList<ProdutoEstoqueRelDto>& produtos, EstoqueRelOrdenacao ordenacao, bool ascendente) {
    if (ordenacao != EstoqueRelOrdenacao::Descricao) {
        const auto chave = [ordenacao](const ProdutoEstoqueRelDto& p) {
            return ordenacao == EstoqueRelOrdenacao::Valor ? p.precoCusto * p.qtdEstoque : p.qtdEstoque;
        };
        std::sort(produtos.begin(), produtos.end(), [&](const ProdutoEstoqueRelDto& a, const ProdutoEstoqueRelDto& b) {
            return ascendente ? chave(a) < chave(b) : chave(b) < chave(a);
        });
        return;
    }
    // Each description loses its diacritics once, not at every comparison, and is compared as
    // UTF-8 bytes, whose order is the characters' own and half as long to walk. The keys lie
    // end to end in one buffer rather than one allocation each.
    std::string textos;
    struct Chave {
        std::size_t inicio, tamanho;
        qsizetype indice;
    };
    std::vector<Chave> chaves;
    chaves.reserve(size_t(produtos.size()));
    for (qsizetype i = 0; i < produtos.size(); ++i) {
        const QString semAcentos = removerAcentos(produtos.at(i).descricao);
        const std::size_t inicio = textos.size();
        if (std::all_of(semAcentos.cbegin(), semAcentos.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
            for (const QChar c : semAcentos) textos.push_back(char(c.unicode()));
        } else {
            const QByteArray utf8 = semAcentos.toUtf8();
            textos.append(utf8.constData(), std::size_t(utf8.size()));
        }
        chaves.push_back({inicio, textos.size() - inicio, i});
    }
    const auto texto = [&textos](const Chave& c) { return std::string_view(textos).substr(c.inicio, c.tamanho); };
    // Equal keys keep the order the rows were read in.
    std::sort(chaves.begin(), chaves.end(), [&](const Chave& a, const Chave& b) {
        const int c = texto(a).compare(texto(b));
        return c != 0 ? (ascendente ? c < 0 : c > 0) : a.indice < b.indice;
    });
    QList<ProdutoEstoqueRelDto> ordenados;
    ordenados.reserve(produtos.size());
    for (const Chave& c : chaves) ordenados.append(std::move(produtos[c.indice]));
    produtos = std::move(ordenados);
}

double EstoqueRelController::custoTotalProdutos() const {
    qint64 centavos = 0;
    for (const ProdutoEstoqueRelDto& p : produtos_) centavos += DoubleExtension::toCents(p.custoTotal());
    return double(centavos) / 100;
}

double EstoqueRelController::qtdTotalProdutos() const {
    double total = 0;
    for (const ProdutoEstoqueRelDto& p : produtos_) total += p.qtdEstoque;
    return total;
}

QList<ReportFilter> EstoqueRelController::filtrosPdf() const {
    QList<ReportFilter> linhas;
    if (!filtrosListados_.descricaoGrupo.isEmpty())
        linhas << ReportFilter{QStringLiteral("Grupo: "), filtrosListados_.descricaoGrupo};
    if (!filtrosListados_.descricaoSubgrupo.isEmpty())
        linhas << ReportFilter{QStringLiteral("Subgrupo: "), filtrosListados_.descricaoSubgrupo};
    return linhas;
}

Report<ProdutoEstoqueRelDto> EstoqueRelController::relatorio() const {
    const std::optional<DadosEmpresaDto> empresa = s_.appController ? s_.appController->dadosEmpresa() : std::nullopt;
    if (!empresa) throw AppException(QStringLiteral("Não foi possível carregar os dados da empresa."));
    const std::optional<ConfigComprovantesDto> config =
        s_.configComprovantesService ? s_.configComprovantesService->get() : std::nullopt;
    const auto direita = [](const char* titulo, int flex, TypeFormat formato, bool totalizar) {
        return ReportColumn{.title = QString::fromUtf8(titulo),
                            .flex = flex,
                            .alignment = ReportAlignment::centerRight,
                            .totalizar = totalizar,
                            .typeFormat = formato};
    };
    Report<ProdutoEstoqueRelDto> relatorio;
    relatorio.title = QStringLiteral("Estoque de Produtos");
    relatorio.companyName = empresa->nome;
    relatorio.logo = empresa->logoEmpresa;
    relatorio.showLogo = config && config->habilitadoLogoEmpresa;
    relatorio.filters = filtrosPdf();
    relatorio.columns = {ReportColumn{.title = QStringLiteral("Produto"), .flex = 8},
                         ReportColumn{.title = QStringLiteral("UN"), .flex = 1, .alignment = ReportAlignment::center},
                         direita("Estoque", 2, TypeFormat::formatted, true),
                         direita("P. custo", 2, TypeFormat::moneyWithoutSymbol, false),
                         direita("Custo total", 3, TypeFormat::moneyWithoutSymbol, true),
                         direita("P.venda", 2, TypeFormat::moneyWithoutSymbol, false),
                         direita("Venda total", 3, TypeFormat::moneyWithoutSymbol, true)};
    relatorio.rowMapper = [](const ProdutoEstoqueRelDto& p) {
        return QVariantList{p.descricao, p.unidade, p.qtdEstoque, p.precoCusto, p.custoTotal(), p.precoVenda, p.vendaTotal()};
    };
    relatorio.data = produtos_;
    return relatorio;
}

QCoro::Task<std::unique_ptr<IReport>> EstoqueRelController::gerarReport() {
    co_return std::make_unique<Report<ProdutoEstoqueRelDto>>(relatorio());
}
