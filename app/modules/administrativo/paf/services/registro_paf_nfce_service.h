#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/paf/repositories/i_registros_paf_nfce_repository.h"
#include "app/modules/administrativo/paf/services/i_registro_paf_nfce_service.h"
#include "pkg_certificate/src/certificate.h"

// Writes each file as UTF-8 into the application's temporary folder under the day's name (a
// second generation on one day replaces the first pair) and keeps nothing between calls. The
// text and its wrapper are written while the records are read, so neither is ever held whole;
// a file is in place only once it is complete, so a failure while the records are read leaves
// the earlier pair of the day, or none. The text is in place before the wrapper is signed: a
// failing signature leaves the new text beside the day's earlier wrapper, if there was one.
class RegistroPAFNFCeService : public IRegistroPAFNFCeService {
public:
    struct Dependencias {
        std::shared_ptr<IRegistrosPAFNFCeRepository> repository;
        // The company's loaded certificate, none when there is none.
        std::function<std::optional<Certificate>()> certificado;
        std::function<QDateTime()> agora = [] { return QDateTime::currentDateTime(); };
    };
    explicit RegistroPAFNFCeService(Dependencias dependencias);

    QStringList getArquivosRegistroPAFNFCe(const QDateTime& inicio, const QDateTime& fim, EnumFiltroOpcaoEstoque opcao,
                                           const QList<ProdutoDto>& produtos) override;
    QStringList getArquivosVendasIdentificadasPeloCpfCnpjPAFNFCe(int ano, const QString& cpfCnpj, int mes) override;
    QList<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto> getRegistroS2MesaContaDeClienteAbertas() override;
    QList<RegistroTransferenciasEntreMesasPAFNFCeDto> getRegistroTransferenciasEntreMesas() override;
    RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto getRegistroZ2IdentificacaoEmpresaDesenvolvedora() override;
    RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto getRegistroZ3IdentificacaoDoAplicativo() override;

    inline static const QString kSemCertificado = QStringLiteral("Certificado digital não encontrado.");

private:
    // The certificate and the wrapper's namespace, checked before anything is read.
    struct Assinatura {
        Certificate certificado;
        QString namespaceUri;
    };
    Assinatura assinatura() const;
    using Linhas = std::function<void(const std::function<void(const QString&)>&)>;
    // Writes the text whose lines `linhas` hands out, and its signed wrapper, under `nome` + the
    // day's date; their paths. The text is in place before the wrapper is signed.
    QStringList gravar(const QString& nome, const Linhas& linhas, const QString& nroArquivo,
                       const RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto& aplicativo, const Assinatura& assinatura) const;

    Dependencias d_;
};
