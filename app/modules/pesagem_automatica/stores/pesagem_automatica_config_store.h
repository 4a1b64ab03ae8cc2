#pragma once

#include "app/modules/pesagem_automatica/dtos/pesagem_automatica_config_dto.h"
#include "app/shared/stores/base_store_fields.h"

// A product of the automatic-weighing settings as the screen edits it. A row once saved is
// only marked deleted, never dropped, so choosing its product again revives it.
class PesagemAutomaticaProdutoStore {
public:
    BaseStoreFields base;
    QString idProdutoVendido;
    QString descricaoProduto;
    bool produtoPrincipal = false;
    QString idPesagemAutomaticaConfig;

    bool deletado() const { return base.isDeleted(); }
    // Deleting stamps the device's time now; reviving clears it.
    void setDeletado(bool flag) { base.dataHoraDeletado = flag ? BaseDtoTime::now() : QDateTime(); }
    bool salvo() const { return !base.dataHoraCriado.isNull(); }

    PesagemAutomaticaProdutoDto toDto() const;
    static PesagemAutomaticaProdutoStore fromDto(const PesagemAutomaticaProdutoDto& dto);
};

// The automatic-weighing settings as the screen edits them.
class PesagemAutomaticaConfigStore {
public:
    BaseStoreFields base;
    QString senha = QStringLiteral("");
    bool produtoBuffetLivreHabilitado = false;
    // Deleted rows included; replaced as a whole by the controller.
    QList<PesagemAutomaticaProdutoStore> produtos;

    void setSenha(const QString& text) { senha = text; }
    void setProdutoBuffetLivreHabilitado(bool flag) { produtoBuffetLivreHabilitado = flag; }

    PesagemAutomaticaConfigDto toDto() const;
};

namespace PesagemAutomaticaConfigStoreFactory {

inline PesagemAutomaticaConfigStore novo() { return PesagemAutomaticaConfigStore(); }
PesagemAutomaticaConfigStore fromDto(const PesagemAutomaticaConfigDto& dto);

}  // namespace PesagemAutomaticaConfigStoreFactory
