#pragma once

#include <QString>

#include "pkg_aws/aws_credentials.h"

// Amazon Cognito Identity: temporary credentials for a new unauthenticated identity of a pool.
// Blocking: run it off the user-interface thread.
class AwsCognitoIdentity {
public:
    // `endpoint` empty: the service's regional address.
    AwsCognitoIdentity(QString identityPoolId, QString region, QString endpoint = {});

    // A new identity and its credentials; nothing is cached. AwsCognitoException when the
    // service refuses either step; network failures pass unchanged.
    AwsCredentials getCredentials() const;

    const QString& endpoint() const { return endpoint_; }

private:
    QString getId() const;
    AwsCredentials getCredentialsForIdentity(const QString& identityId) const;

    QString identityPoolId_;
    QString region_;
    QString endpoint_;
};
