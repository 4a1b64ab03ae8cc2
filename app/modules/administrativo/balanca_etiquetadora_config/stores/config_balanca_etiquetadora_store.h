#pragma once

#include <memory>
#include <optional>

#include "app/modules/administrativo/balanca_etiquetadora_config/dtos/config_balanca_etiquetadora_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The label-scale settings as their screen edits them, with the two values that only live on
// the screen: whether a file is being written and the Toledo layout version.
class ConfigBalancaEtiquetadoraStore : public ObservableStore {
    Q_OBJECT
public:
    BaseStoreFields base;
    bool habilitadoBalancaEtiquetadora = false;
    int casasDecimais = 2;
    EnumModoUtilizacaoBalancaEtiquetadora modoUtilizacao = EnumModoUtilizacaoBalancaEtiquetadora::Valor;
    EnumModeloBalancaEtiquetadora modeloBalancaEtiquetadora = EnumModeloBalancaEtiquetadora::filizola;
    bool gerandoArquivo = false;
    std::optional<int> toledoVersao = 6;

    bool isToledo() const { return modeloBalancaEtiquetadora == EnumModeloBalancaEtiquetadora::toledo; }
    // Length and first position of the product code's digits in the label's barcode.
    static constexpr int tamanhoCodigo = 6;
    static constexpr int inicioDigito = 2;

    // Turning it off also goes back to the price, with two decimals.
    void setHabilitadoBalancaEtiquetadora(bool value);
    // The decimals follow the mode: 2 for the price, 3 for the weight.
    void setModoUtilizacao(EnumModoUtilizacaoBalancaEtiquetadora modo);
    void setModeloBalancaEtiquetadora(EnumModeloBalancaEtiquetadora modelo) { set(modeloBalancaEtiquetadora, modelo); }
    void setToledoVersao(std::optional<int> versao) { set(toledoVersao, versao); }
    void setGerandoArquivo(bool value) { set(gerandoArquivo, value); }

    ConfigBalancaEtiquetadoraDto toDto() const;
};

struct ConfigBalancaEtiquetadoraStoreFactory {
    // Off, by price, Filizola, Toledo version 6, a new id.
    static std::shared_ptr<ConfigBalancaEtiquetadoraStore> padrao();
    static std::shared_ptr<ConfigBalancaEtiquetadoraStore> fromDto(const ConfigBalancaEtiquetadoraDto& record);
};
