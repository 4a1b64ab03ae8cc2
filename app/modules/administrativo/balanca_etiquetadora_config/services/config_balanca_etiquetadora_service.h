#pragma once

#include <QList>
#include <memory>
#include <optional>

#include "app/modules/administrativo/balanca_etiquetadora_config/repositories/config_balanca_etiquetadora_repository_local.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_balanca_etiquetadora/services/i_config_balanca_etiquetadora_sinc_service.h"
#include "app/modules/produto/dtos/produto_dto.h"
#include "app/shared/services/base_config_service.h"

class ProdutoService;

// The label-scale settings as the counter reads them, the products that go to the scale, and
// the product file the scale imports. The file's fields have fixed widths the scale reads by
// position, so a code or a price that does not fit fails the export instead of shifting the
// line or loading a cut price.
class ConfigBalancaEtiquetadoraService
    : public BaseConfigService<ConfigBalancaEtiquetadoraDto, ConfigBalancaEtiquetadoraRepositoryLocal> {
public:
    // `pastaTemporaria` is where each export makes its own fresh folder; by default the
    // application's temporary folder, taken when the service is built.
    explicit ConfigBalancaEtiquetadoraService(std::shared_ptr<ConfigBalancaEtiquetadoraRepositoryLocal> repository,
                                              std::shared_ptr<IConfigBalancaEtiquetadoraSincService> sinc = nullptr,
                                              std::shared_ptr<ProdutoService> produtos = nullptr,
                                              QString pastaTemporaria = QString());

    // The products flagged for the scale that already have a scale code.
    QList<ProdutoDto> getProdutosBalancaEtiquetadora() const;
    // Stores each product's flag as the record holds it: as one partial update of the central
    // server while it is active, else in one local transaction (all or none).
    void salvarProdutosBalancaEtiquetadora(const QList<ProdutoDto>& produtos);

    // Writes the model's file, one line per product and a line feed after each, and gives its
    // full path. Every line is built before the file is opened.
    QString exportarProdutos(const QList<ProdutoDto>& produtos, EnumModeloBalancaEtiquetadora modelo,
                             std::optional<int> versaoToledo) const;

    static QString obterNomeArquivo(EnumModeloBalancaEtiquetadora modelo, std::optional<int> versaoToledo);
    // Version 5 gives the 150-character line, any other the 156-character one.
    static QString exportarToledo(int versao, const ProdutoDto& produto);
    static QString exportarFilizola(const ProdutoDto& produto);
    // The Urano line (the Elgin scale reads the Toledo one).
    static QString exportarUranoOuElgin(const ProdutoDto& produto);
    // Plain ASCII: accents dropped, other characters outside ASCII removed, control
    // characters (a line feed would split the product's line) turned into spaces.
    static QString limparDescricao(const QString& texto);

protected:
    std::optional<ConfigBalancaEtiquetadoraDto> onPostBaseCentralizada(const ConfigBalancaEtiquetadoraDto& record) override;
    std::optional<ConfigBalancaEtiquetadoraDto> onPutBaseCentralizada(const ConfigBalancaEtiquetadoraDto& record,
                                                                      DatabaseExecutor* txn) override;

private:
    ProdutoService& produtos() const;

    std::shared_ptr<IConfigBalancaEtiquetadoraSincService> sinc_;
    std::shared_ptr<ProdutoService> produtos_;
    QString pastaTemporaria_;
};
