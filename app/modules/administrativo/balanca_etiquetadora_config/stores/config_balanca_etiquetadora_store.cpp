/*
 * Moves the label-scale settings between the stored record and the screen, and keeps the decimals
 * in step with the mode. The setters apply that rule to the user's changes; the conversions copy
 * fields as they are.
 */
#include "app/modules/administrativo/balanca_etiquetadora_config/stores/config_balanca_etiquetadora_store.h"


void ConfigBalancaEtiquetadoraStore::setHabilitadoBalancaEtiquetadora(bool value) {
    action([&] {
        set(habilitadoBalancaEtiquetadora, value);
        // Goes through the other setter so the decimals return to 2 as well. Turning it on leaves
        // the mode alone.
        if (!value) setModoUtilizacao(EnumModoUtilizacaoBalancaEtiquetadora::Valor);
    });
}

void ConfigBalancaEtiquetadoraStore::setModoUtilizacao(EnumModoUtilizacaoBalancaEtiquetadora modo) {
    action([&] {
        set(modoUtilizacao, modo);
        set(casasDecimais, modo == EnumModoUtilizacaoBalancaEtiquetadora::Valor ? 2 : 3);
    });
}

// The file-writing flag and the Toledo version are left out, so neither outlives the screen.
ConfigBalancaEtiquetadoraDto ConfigBalancaEtiquetadoraStore::toDto() const {
    ConfigBalancaEtiquetadoraDto record;
    record.base = base.toBaseDtoFields();
    record.habilitadoBalancaEtiquetadora = habilitadoBalancaEtiquetadora;
    record.casasDecimais = casasDecimais;
    record.modoUtilizacao = modoUtilizacao;
    record.modeloBalancaEtiquetadora = modeloBalancaEtiquetadora;
    return record;
}

std::shared_ptr<ConfigBalancaEtiquetadoraStore> ConfigBalancaEtiquetadoraStoreFactory::padrao() {
    auto store = std::make_shared<ConfigBalancaEtiquetadoraStore>();
    store->base.fromBaseDtoFields(std::nullopt);
    return store;
}

// Assigns directly, so stored decimals are kept even if they differ from the mode's.
std::shared_ptr<ConfigBalancaEtiquetadoraStore> ConfigBalancaEtiquetadoraStoreFactory::fromDto(
    const ConfigBalancaEtiquetadoraDto& record) {
    auto store = std::make_shared<ConfigBalancaEtiquetadoraStore>();
    store->base.fromBaseDtoFields(record.base);
    store->habilitadoBalancaEtiquetadora = record.habilitadoBalancaEtiquetadora;
    store->casasDecimais = record.casasDecimais;
    store->modoUtilizacao = record.modoUtilizacao;
    store->modeloBalancaEtiquetadora = record.modeloBalancaEtiquetadora;
    return store;
}
