#pragma once

// Installed before the update download and the payment-hub connection. Every HTTPS client of
// the program verifies the server's certificate against the trusted authorities and the host
// name, and HttpClient has no way to turn that off; installing this therefore changes nothing
// of how connections are checked, and callers may install it as often as they like.
namespace HttpCertificatePermissionAllowUtils {
void allowAllCertificate();
}  // namespace HttpCertificatePermissionAllowUtils
