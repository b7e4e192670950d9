#pragma once

// Real HTTP requests through libcurl, driven from the frame loop. (Being built.)
class HttpClient {
 public:
  HttpClient();
  ~HttpClient();
};
