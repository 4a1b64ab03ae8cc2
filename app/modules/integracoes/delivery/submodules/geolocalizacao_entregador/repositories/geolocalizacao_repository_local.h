#pragma once

#include <optional>

#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/dtos/geolocalizacao_dto.h"
#include "app/shared/dtos/endereco_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

class Batch;

// Geocoded delivery addresses, so each address is asked of the map service once.
class GeolocalizacaoRepositoryLocal : public SingleTableRepositoryLocal<GeolocalizacaoDto> {
public:
    // Adds the table to a new database's batch (no instance needed).
    static void criarTabela(Batch& batch);
    // An address's parts as the table keeps them: lower case and trimmed, a missing one empty.
    static GeolocalizacaoDto partesNormalizadas(const EnderecoDto& endereco);

    // The first row of this address (street, number, district, city and state, whatever their
    // case and surrounding blanks), or none.
    std::optional<GeolocalizacaoDto> buscarEndereco(const EnderecoDto& endereco) const;

    QString getTableName() const override { return QStringLiteral("geolocalizacao_endereco"); }
    void create(Batch& batch) const override { criarTabela(batch); }
    GeolocalizacaoDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const GeolocalizacaoDto& record) const override;
};
