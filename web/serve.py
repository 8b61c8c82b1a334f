#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Serves a built site on this machine only, at a free port, and prints its address.

Files go out gzip-compressed to a browser that accepts it (the game's data shrinks to about a
third), each compressed once and kept while it is unchanged; the rest as they are.
Usage: serve.py SITE
"""
import gzip
import http.server
import json
import os
import sys

# The site's files' types (shared with the browser tests' server), and those worth compressing.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'site-types.json')) as f:
    TYPES = json.load(f)
COMPRESSED = {'.html', '.js', '.wasm', '.data', '.webmanifest'}


class Site(http.server.SimpleHTTPRequestHandler):
    gzipped = {}  # path -> (modification time, bytes)

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        extension = os.path.splitext(path)[1]
        accepts = 'gzip' in self.headers.get('Accept-Encoding', '')
        if not os.path.isfile(path) or extension not in COMPRESSED or not accepts:
            return super().do_GET()
        stamp = os.stat(path).st_mtime_ns
        kept = self.gzipped.get(path)
        if not kept or kept[0] != stamp:
            with open(path, 'rb') as f:
                kept = (stamp, gzip.compress(f.read(), 9, mtime=0))
            self.gzipped[path] = kept
        self.send_response(200)
        self.send_header('Content-Type', TYPES[extension])
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(kept[1])))
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Cache-Control', 'no-cache')
        self.end_headers()
        self.wfile.write(kept[1])

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1]) or super().guess_type(path)


def main():
    if len(sys.argv) != 2 or not os.path.isdir(sys.argv[1]):
        sys.exit('usage: serve.py SITE (a built site folder)')
    os.chdir(sys.argv[1])
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Site)
    print('wander in the browser: open http://127.0.0.1:%d/ (Ctrl+C stops the server)'
          % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
