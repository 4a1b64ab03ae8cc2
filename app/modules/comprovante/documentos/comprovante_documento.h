#pragma once

#include <memory>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/administrativo/impressora_config/dtos/impressora_config_dto.h"
#include "pkg_comprovante_impresso/i_comprovante.h"

// A printed document (a receipt, a kitchen order, a report on the roll): it knows the company
// and the printer, gets the builder the printer's mode asks for (a drawn picture for `pos` and
// `gertec`, printer commands otherwise), lays itself out in `build` and prints with `imprimir`.
class ComprovanteDocumento {
public:
    ComprovanteDocumento(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada);
    virtual ~ComprovanteDocumento() = default;
    ComprovanteDocumento(const ComprovanteDocumento&) = delete;
    ComprovanteDocumento& operator=(const ComprovanteDocumento&) = delete;

    // Lays the document out and prints it.
    virtual void build() = 0;
    // Hands the builder to the print dispatch; its failures reach the caller unchanged.
    void imprimir();

    IComprovante& comprovante() { return *comprovante_; }
    const DadosEmpresaDto& dadosEmpresa() const { return dadosEmpresa_; }
    const ImpressoraConfigDto& impressora() const { return impressora_; }
    bool fonteAumentada() const { return fonteAumentada_; }
    bool logoHabilitada() const { return logoHabilitada_; }
    // Characters a line holds: the settings' count, 48 when they have none.
    int numeroColunas() const { return comprovante_->numeroColunas(); }

private:
    DadosEmpresaDto dadosEmpresa_;
    ImpressoraConfigDto impressora_;
    bool fonteAumentada_;
    bool logoHabilitada_;
    std::unique_ptr<IComprovante> comprovante_;
};
