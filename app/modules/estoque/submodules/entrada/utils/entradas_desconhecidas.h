#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/dtos/prod_ajuste_estoque_dto.h"

// The entries named by stock movements the centralised base answered that this device never
// had (made and dropped elsewhere): such a movement has no row to point at and is not written.
// Deleted entries count as had; a movement naming no entry names none of these.
QSet<QString> entradasDesconhecidas(const EntradaRepositoryLocal& entradas, const QList<ProdAjusteEstoqueDto>& ajustes,
                                    DatabaseExecutor& txn);
