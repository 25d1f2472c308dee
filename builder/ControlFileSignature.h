// The publisher's Ed25519 signature of a control file, which the update client checks before it
// trusts the file: "<control file>.sig" holds the 64 raw signature bytes.
#pragma once
#include "platform/rtl/Types.h"

// Signs the bytes of FileName with the private key in KeyFile (PEM) and saves the signature to
// SignatureFile. Raises Exception when the key cannot be read or is not an Ed25519 key.
void WriteFileSignature(const String& KeyFile, const String& FileName, const String& SignatureFile);
// The public key that belongs to the private key file KeyFile: "key.pem" gives "key.pub.pem".
String PublicKeyFileOf(const String& KeyFile);
// Makes a new Ed25519 key pair: the private key in KeyFile (PEM, mode 0600), the public key, which
// the update client checks signatures with, in PublicKeyFileOf(KeyFile). Raises Exception on failure.
void GenerateSigningKeyPair(const String& KeyFile);
