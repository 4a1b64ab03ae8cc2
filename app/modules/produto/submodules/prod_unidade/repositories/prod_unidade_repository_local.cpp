#include "app/modules/produto/submodules/prod_unidade/repositories/prod_unidade_repository_local.h"

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/dtos/uuid.h"

void ProdUnidadeRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE prod_unidade (\n"
        "  id_prod_unidade TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  descricao TEXT NOT NULL,\n"
        "  numero_casas_decimais INTEGER NOT NULL,\n"
        "  pesada_no_caixa INTEGER NOT NULL DEFAULT 0\n"
        ")"));
    struct Unidade {
        const char16_t* descricao;
        int casasDecimais;
        bool pesadaNoCaixa;
    };
    static constexpr Unidade unidades[] = {
        {u"UN", 0, false}, {u"KG", 3, true}, {u"LT", 3, true}, {u"MT", 2, true},
        {u"MT²", 2, true}, {u"MT³", 2, true}, {u"PR", 0, false}, {u"PC", 0, false},
    };
    // One creation time for every default unit.
    const QString criado = BaseDtoTime::toIso(BaseDtoTime::now());
    for (const Unidade& unidade : unidades) {
        batch.execute(QStringLiteral("INSERT INTO prod_unidade (id_prod_unidade, data_hora_criado, descricao, "
                                     "numero_casas_decimais, pesada_no_caixa) VALUES (?, ?, ?, ?, ?);"),
                      {Uuid::v1(), criado, QString::fromUtf16(unidade.descricao), unidade.casasDecimais,
                       unidade.pesadaNoCaixa ? 1 : 0});
    }
}
