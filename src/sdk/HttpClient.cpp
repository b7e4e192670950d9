#include "sdk/HttpClient.h"

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;
