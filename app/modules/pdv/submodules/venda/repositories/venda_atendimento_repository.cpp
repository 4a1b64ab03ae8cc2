#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_repository.h"

#include "app/shared/sqflite/batch.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_child_repository_local.h"

void VendaAtendimentoRepository::create(Batch& batch) {
    VendaAtendimentoChildRepositoryLocal::create(batch);
}
