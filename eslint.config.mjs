// The lint rules of the browser page, the web runtime and the browser tests (scripts/check-format).
import js from '@eslint/js';
import globals from 'globals';

// What the Emscripten runtime puts in the program's scope for the runtime's files to use.
const emscriptenScope = {
  Module: 'readonly',
  FS: 'readonly',
  ENV: 'writable',
  HEAP8: 'readonly',
  HEAPU8: 'readonly',
  addRunDependency: 'readonly',
  removeRunDependency: 'readonly',
  abort: 'readonly',
  stringToUTF8: 'readonly',
  UTF8ToString: 'readonly',
  _WebKeyFields: 'readonly',
  _WebKeyDown: 'readonly',
  _WebReleaseHeldKeys: 'readonly',
  // The page's own calls for its file buttons (app/page/save_transfer.cpp).
  _BrowserFileRoom: 'readonly',
  _BrowserFileBytes: 'readonly',
  _BrowserFileSize: 'readonly',
  _BrowserPackSavedGame: 'readonly',
  _BrowserRefusalOfFile: 'readonly',
  _BrowserDescribeFile: 'readonly',
  _BrowserDescribeSavedGame: 'readonly',
  _BrowserImportFile: 'readonly',
};

export default [
  { ignores: ['build*/', '**/node_modules/'] },
  js.configs.recommended,
  {
    files: ['browser/**/*.js'],
    languageOptions: { sourceType: 'module', globals: globals.browser },
  },
  {
    // The runtime's files are joined into one script: murk, made by the first, is everyone's.
    files: ['src/platform/web/*.js'],
    languageOptions: {
      sourceType: 'script',
      globals: { ...globals.browser, ...emscriptenScope, murk: 'writable' },
    },
    rules: {
      'no-unused-vars': ['error', { vars: 'local' }],
      'no-redeclare': 'off',
      // Debian's Emscripten 3.1.6 minifies the runtime with a parser that mangles array patterns
      // and patterns in the head of a for...of loop.
      'no-restricted-syntax': [
        'error',
        'ArrayPattern',
        'ForOfStatement > VariableDeclaration > VariableDeclarator > ObjectPattern',
      ],
    },
  },
  {
    // Node.js tools and tests; the functions they run inside the page see the page's globals.
    files: ['**/*.mjs'],
    languageOptions: {
      sourceType: 'module',
      globals: { ...globals.node, ...globals.browser, Module: 'readonly' },
    },
  },
];
