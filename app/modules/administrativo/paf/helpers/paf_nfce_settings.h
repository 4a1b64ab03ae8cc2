#pragma once

// The identification of the developer company that the registry files and the identification
// dialog carry, and the namespace of the fiscal-menu wrapper: settings the installation is
// deployed with, like the addresses of outside services, read from the process environment.
namespace PAFNFCeSettings {

inline constexpr const char* kDesenvolvedoraCnpj = "OSKEL_PAF_DESENVOLVEDORA_CNPJ";
inline constexpr const char* kDesenvolvedoraInscricaoEstadual = "OSKEL_PAF_DESENVOLVEDORA_IE";
inline constexpr const char* kDesenvolvedoraInscricaoMunicipal = "OSKEL_PAF_DESENVOLVEDORA_IM";
inline constexpr const char* kDesenvolvedoraRazaoSocial = "OSKEL_PAF_DESENVOLVEDORA_RAZAO_SOCIAL";
inline constexpr const char* kDesenvolvedoraEndereco = "OSKEL_PAF_DESENVOLVEDORA_ENDERECO";
inline constexpr const char* kDesenvolvedoraResponsavel = "OSKEL_PAF_DESENVOLVEDORA_RESPONSAVEL";
inline constexpr const char* kDesenvolvedoraTelefone = "OSKEL_PAF_DESENVOLVEDORA_TELEFONE";
// The namespace of the state's fiscal-menu schema; without it no wrapper is signed.
inline constexpr const char* kMenuFiscalNamespace = "OSKEL_PAF_MENU_FISCAL_NAMESPACE";

}  // namespace PAFNFCeSettings
